// A bare 1 km tile of a 4 km field: it takes its heights from the master, and nothing more.
#pragma once

#include "terrain/terrain_generator.h"

namespace motti {

class TerrainSandboxGen1k final : public TerrainGenerator {
 public:
  void GenerateTerrainHeightmap() { CopyHeights(*TerrainMaster4k, TerrainCoordX, TerrainCoordY); }

  Ref<Terrain> TerrainMaster4k;
  int TerrainCoordX = 0;  // the master's sample at the tile's corner
  int TerrainCoordY = 0;

 private:
  void Started() override { GenerateTerrainHeightmap(); }
};

}  // namespace motti
