/*
 * Fits out one tile after the battle's terrain type and fills it with heights, trees, grass and
 * earth. Started first picks the ground cover and tree kinds, by stricter rules in a campaign than
 * in the sandbox. It then copies the heights, which have to be there before trees are planted, and
 * paints the earth last. The master must have made its own heights by then, which it does in
 * Created.
 */
#include "terrain/terrain_sandbox_gen_500.h"

#include "shell/game_manager.h"
#include "terrain/terrain_cells.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

// Anything up to kSnow counts as snow, and whatever is neither that nor steppe as grassland, so
// codes outside the known ones get a cover too.
const GroundCover* CoverOf(TerrainType type) {
  const GameManager& game = *GameManager::Instance;
  return type <= TerrainType::kSnow ? game.Snow : type == TerrainType::kSteppe ? game.Steppe : game.Grassland;
}

}  // namespace

TerrainSandboxGen500::TerrainSandboxGen500() {
  // GenerateTrees multiplies a place by this to find its height sample: a place of 0.5 reads
  // sample 128. The tree totals are those of a single tile.
  HeightMapRes = 256;
  MaxPineTreeTotal = 1000;
  MaxPineTreeTallTotal = 400;
}

void TerrainSandboxGen500::Started() {
  const TerrainType type = GameManager::Instance->BattleTerrainType();
  if (GameManager::Instance->IsCampaign()) {
    SetTextureAndTrees(type);
  } else {
    PlayerSetTextureAndTrees(type);
  }
  CopyHeights(*TerrainMaster2k, TerrainCoordX, TerrainCoordY);
  GenerateTrees();
  // A snowy tile loses its detail kinds and gets no tufts. Elsewhere the kind is set before the
  // tufts of layer 0 that are drawn with it.
  if (type == TerrainType::kSnow) {
    GrassDetailsRemove();
  } else {
    SetGrassDetailTex(type);
    GenerateGrass(0);
  }
  GenerateTextures();
}

void TerrainSandboxGen500::SetTextureAndTrees(TerrainType type) {
  // A type beyond kGrassland keeps the cover that the tile came with, but its pines still turn
  // green.
  if (type <= TerrainType::kGrassland) SetGroundCover(CoverOf(type));
  SetPines(type == TerrainType::kSnow);
}

// The sandbox also takes the two codes beside the known ones, as the nearest of these.
void TerrainSandboxGen500::PlayerSetTextureAndTrees(TerrainType type) {
  // A code outside 0 to 4 leaves both cover and pines as they are; Started carries on with the
  // rest.
  if (static_cast<int>(type) < 0 || static_cast<int>(type) > 4) return;
  SetGroundCover(CoverOf(type));
  SetPines(type <= TerrainType::kSnow);
}

void TerrainSandboxGen500::SetGroundCover(const GroundCover* cover) {
  std::vector covers(TerrainMain->GroundCovers().begin(), TerrainMain->GroundCovers().end());
  // Only the base layer is swapped and the others are handed back unchanged. A terrain without
  // layers makes this throw.
  covers.at(kBaseGround) = cover;
  TerrainMain->SetGroundCovers(std::move(covers));
}

void TerrainSandboxGen500::SetPines(bool snowy) {
  const GameManager& game = *GameManager::Instance;
  std::vector kinds(TerrainMain->TreeKinds().begin(), TerrainMain->TreeKinds().end());
  // Just the two pines change; the other kinds, birch among them, keep their index and template.
  kinds.at(kPine) = snowy ? game.PineTreeSnow : game.PineTreeGreen;
  kinds.at(kTallPine) = snowy ? game.PineTreeTallSnow : game.PineTreeTallGreen;
  TerrainMain->SetTreeKinds(std::move(kinds));
}

void TerrainSandboxGen500::SetGrassDetailTex(TerrainType type) {
  const GameManager& game = *GameManager::Instance;
  DetailKind grass{.Look = game.Grass, .MinWidth = 0.5f, .MaxWidth = 1, .MinHeight = 0.5f, .MaxHeight = 1};
  // Other types keep the default colours of DetailKind.
  if (type == TerrainType::kSteppe) {
    grass.HealthyColour = game.GrassGreenColor;
    grass.DryColour = game.GrassDryColor;
  }
  TerrainMain->SetDetailKinds({grass});
}

void TerrainSandboxGen500::GrassDetailsRemove() { TerrainMain->SetDetailKinds({}); }

}  // namespace motti
