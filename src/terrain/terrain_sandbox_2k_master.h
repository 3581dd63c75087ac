// Generates the heights of a whole 2 km field, which the tiles then copy. It is never drawn or touched, and so keeps
// the ground as it was before the first crater.
#pragma once

#include "terrain/terrain_generator.h"

namespace motti {

class TerrainSandbox2kMaster final : public TerrainGenerator {
 public:
  void GenerateTerrainHeightmap2k() { GenerateNoiseHeights(); }

 private:
  void Created() override { GenerateTerrainHeightmap2k(); }
  void Started() override { CallAfter<&TerrainSandbox2kMaster::DisableMasterTerrain>(2); }
  void DisableMasterTerrain() { Self().Hide(); }
};

}  // namespace motti
