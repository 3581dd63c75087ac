/*
 * Builds a terrain on creation and registers it for craters at the start. The old trees are
 * cleared first, because GenerateTrees adds to what stands.
 */
#include "terrain/terrain_sandbox_gen.h"

#include "platform/terrain/terrain.h"
#include "shell/game_manager.h"
#include "terrain/terrain_crater_manager.h"

namespace motti {

void TerrainSandboxGen::Created() {
  TerrainMain->SetTrees({});
  GenerateTerrainHeightmap();
  // Without a game record only the heights are made, as GenerateTrees reads its setting from
  // there.
  if (!GameManager::Instance) return;
  GenerateTrees();
  GenerateGrass(0);
  GenerateTextures();
}

void TerrainSandboxGen::Started() {
  if (TerrainCraterManager::Instance) TerrainCraterManager::Instance->ActiveCraterTerrain = TerrainMain;
}

}  // namespace motti
