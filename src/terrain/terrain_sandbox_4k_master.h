// Generates the heights of a 4 km field, which its tiles then copy.
#pragma once

#include "terrain/terrain_generator.h"

namespace motti {

class TerrainSandbox4kMaster final : public TerrainGenerator {
 public:
  void GenerateTerrainHeightmap4k() { GenerateNoiseHeights(); }

 private:
  void Created() override { GenerateTerrainHeightmap4k(); }
};

}  // namespace motti
