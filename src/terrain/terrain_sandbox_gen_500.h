// A 500 m tile of a generated battlefield. It takes its heights from the master, and its ground, trees and grass from
// the battle's terrain type.
#pragma once

#include "terrain/terrain_generator.h"

namespace motti {

enum class TerrainType;
struct GroundCover;

class TerrainSandboxGen500 final : public TerrainGenerator {
 public:
  TerrainSandboxGen500();

  Ref<Terrain> TerrainMaster2k;
  int TerrainCoordX = 0;  // the master's sample at the tile's corner
  int TerrainCoordY = 0;

 private:
  void Started() override;
  void SetTextureAndTrees(TerrainType type);
  void PlayerSetTextureAndTrees(TerrainType type);
  void SetGroundCover(const GroundCover* cover);
  void SetPines(bool snowy);
  void SetGrassDetailTex(TerrainType type);
  void GrassDetailsRemove();
};

}  // namespace motti
