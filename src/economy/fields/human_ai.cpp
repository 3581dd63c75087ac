/*
 * Takes the larger of the x and z offsets, so height does not matter, and an offset equal to
 * Arearange is outside.
 */
#include "economy/fields/human_ai.h"

namespace motti {

void HumanAI::CheckTentDistance() {
  const Vec3 away = glm::abs(Position() - RallyPoint);
  NearBase = std::max(away.x, away.z) < static_cast<float>(Arearange);
}

}  // namespace motti
