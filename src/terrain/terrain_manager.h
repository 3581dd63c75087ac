// Tells the terrains of a scene how finely to be drawn, by the quality level.
#pragma once

#include <array>

#include "platform/core/core.h"
#include "platform/render/quality.h"
#include "platform/terrain/terrain.h"

namespace motti {

class TerrainManager final : public Singleton<TerrainManager> {
 public:
  void ApplyQualityLevel(QualityLevel level);

  List<Ref<Terrain>> Terrains;
  std::array<TerrainDrawing, 3> Drawings;  // from "Low" up

 private:
  void Created() override { ApplyQualityLevel(Use<Quality>().Level); }
};

}  // namespace motti
