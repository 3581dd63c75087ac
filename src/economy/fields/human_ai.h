// A labourer's sense of where he belongs.
#pragma once

#include "platform/core/core.h"

namespace motti {

class HumanAI final : public Component {
 public:
  // Sets `NearBase` to whether he is inside the square around `RallyPoint`.
  void CheckTentDistance();

  Vec3 RallyPoint = kZero;
  int Arearange = 0;  // half the square's width
  bool NearBase = false;
};

}  // namespace motti
