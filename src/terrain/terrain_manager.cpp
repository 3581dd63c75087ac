/*
 * Gives every listed terrain the drawing settings of the chosen quality level.
 */
#include "terrain/terrain_manager.h"

namespace motti {

void TerrainManager::ApplyQualityLevel(QualityLevel level) {
  // Counted from kLow, which takes entry 0; a level outside the three entries throws.
  const TerrainDrawing& drawing = Drawings.at(static_cast<int>(level) - static_cast<int>(QualityLevel::kLow));
  for (const Ref<Terrain> terrain : Terrains) terrain->Drawing = drawing;
}

}  // namespace motti
