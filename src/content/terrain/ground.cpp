/*
 * Lays the ground and water of a battlefield. AddTerrain makes one solid, visible terrain and
 * enters it with the TerrainManager if there is one. AddGeneratedField creates a master without
 * collider or view, then sixteen such tiles that each carry a generator pointing back to it, and
 * finally the water. The game, crater and mod managers must exist before a field is generated,
 * because their instances are used unchecked.
 */
#include "content/terrain/ground.h"

#include "common/layers.h"
#include "common/tags.h"
#include "content/ground/ground_covers.h"
#include "content/models/trees.h"
#include "platform/physics/collider.h"
#include "platform/render/terrain_view.h"
#include "platform/render/water_view.h"
#include "shell/game_manager.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "terrain/terrain_sandbox_2k_master.h"
#include "terrain/terrain_sandbox_gen_500.h"
#include "terrain/water_texture_anim.h"

namespace motti {
namespace {

constexpr float kFieldWidth = 2000;
constexpr int kTilesAcross = 4;
constexpr int kTileCells = 256;
// 2000 / 4 makes each tile 500 wide.
constexpr float kTileWidth = kFieldWidth / kTilesAcross;
// The generator never writes the first row and column, which would otherwise be a deep trench.
constexpr float kEdgeHeight = 0.11f;

// Tiles are counted from the south-west corner: column 0, row 0 starts at (-1000, -1000), and
// column 3, row 3 at (500, 500). The extra height sample is the edge that a tile shares with its
// neighbour.
Terrain& AddTile(Terrain& master, int column, int row) {
  Terrain& tile = AddTerrain(fmt::format("Tile{}{}", column, row), Vec2(column, row) * kTileWidth - kFieldWidth / 2,
                             {.Size = {kTileWidth, kTerrainHeight, kTileWidth}, .HeightResolution = kTileCells + 1});
  // The generator chooses the pines by the season, but leaves the birches to the scene.
  if (GameManager::Instance->BattleTerrainType() != TerrainType::kSnow) {
    // This replaces the snowy kinds set by AddTerrain. Both lists must keep the order pine, tall
    // pine, birch, because falling trees look up their kind by that index.
    tile.SetTreeKinds({&trees::kPine, &trees::kTallPine, &trees::kBirch});
  }
  TerrainSandboxGen500& generator = tile.Self().Add<TerrainSandboxGen500>();
  generator.TerrainMain = tile;
  generator.TerrainMaster2k = master;
  // The offset is in cells of the master, not in metres: column 3 starts at cell 768.
  generator.TerrainCoordX = column * kTileCells;
  generator.TerrainCoordY = row * kTileCells;
  generator.MaxBirchTreeTotal = 150;
  return tile;
}

}  // namespace

Terrain& AddTerrain(std::string_view name, Vec2 corner, const TerrainLayout& layout) {
  // The base lies 30 below the water, so a terrain 300 high reaches from -30 to 270.
  Object& object = NewObject(name, {corner.x, -kTerrainDepth, corner.y});
  object.SetTag(tags::kTerrain);
  object.SetLayer(layers::kGround);
  Terrain& terrain = object.Add<Terrain>(layout);
  terrain.SetGroundCovers({&covers::kSnow, &covers::kDarkEarth, &covers::kGravel});
  terrain.SetTreeKinds({&trees::kSnowyPine, &trees::kSnowyTallPine, &trees::kBareBirch});
  object.Add<Collider>(Shape::Ground(), 1.0f);
  object.Add<TerrainView>();
  // The master is not made by this function and so does not join the list.
  if (TerrainManager::Instance) TerrainManager::Instance->Terrains.Add(terrain);
  return terrain;
}

void AddWater(float width, Vec2 centre) {
  WaterView& water = NewObject("Water", {centre.x, 0, centre.y}).Add<WaterView>();
  water.Size = Vec2(width);
  WaterTextureAnim& swell = water.Self().Add<WaterTextureAnim>();
  swell.WaterMaterial = water;
  swell.WaterHeight = 0.15f;
}

Terrain& AddGeneratedField() {
  Object& object = NewObject("Master", {-kFieldWidth / 2, -kTerrainDepth, -kFieldWidth / 2});
  // Four tiles of 256 cells need 4 * 256 + 1 = 1025 samples, which keeps master and tile samples
  // in step.
  Terrain& master = object.Add<Terrain>(TerrainLayout{.Size = {kFieldWidth, kTerrainHeight, kFieldWidth},
                                                      .HeightResolution = kTilesAcross * kTileCells + 1,
                                                      .StartHeight = kEdgeHeight});
  object.Add<TerrainSandbox2kMaster>().TerrainMain = master;
  TerrainCraterManager::Instance->ActiveCraterTerrain = master;

  // Tiles are laid row by row: number 6 becomes column 2, row 1.
  for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
    TerrainModManager::Instance->TerrainMain = AddTile(master, tile % kTilesAcross, tile / kTilesAcross);
  }
  AddWater(kFieldWidth);
  return master;
}

}  // namespace motti
