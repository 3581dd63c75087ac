// Generates one whole terrain, with its trees, grass and earth, and makes it the one that craters are measured on.
#pragma once

#include "terrain/terrain_generator.h"

namespace motti {

class TerrainSandboxGen final : public TerrainGenerator {
 public:
  void GenerateTerrainHeightmap() { GenerateNoiseHeights(); }

 private:
  void Created() override;
  void Started() override;
};

}  // namespace motti
