/*
 * Digs craters, darkens the earth around them, and fells or burns the trees nearby. Both
 * explosions hand their measures to MakeCrater, which tests the place, lowers the ground, paints
 * it and then fells trees. The depth limit rests on OriginTerrainHeights, a copy of the active
 * terrain's heights taken shortly after the start, and OriginHeight reads it. The two queues are
 * worked off apart from this and bypass the tests in MakeCrater.
 */
#include "terrain/terrain_crater_manager.h"

#include "terrain/terrain_cells.h"
#include "terrain/tree_felling.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

constexpr float kFellingRange = 5;
constexpr Colour kBurnt = Colour::Bytes(0, 0, 0, 1);

// clang-format off
constexpr std::array kSmallBowl{
    0.8f, 1.0f, 0.8f,
    1.0f, 1.5f, 1.0f,
    0.8f, 1.0f, 0.8f};
constexpr std::array kMediumBowl{
    0.4f, 0.6f, 0.8f, 0.6f, 0.4f,
    0.6f, 1.5f, 1.5f, 1.5f, 0.6f,
    0.8f, 1.5f, 2.0f, 1.5f, 0.8f,
    0.6f, 1.5f, 1.5f, 1.5f, 0.6f,
    0.4f, 0.6f, 0.8f, 0.6f, 0.4f};
// clang-format on

std::vector<int> TreesWithin(const Terrain& terrain, Vec3 position, float range) {
  // The list is narrowed by the full distance, height included, and a tree at exactly `range` is
  // left out.
  std::vector<int> trees = terrain.TreesNear(position, range);
  std::erase_if(trees, [&](int index) {
    return DistanceSquared(terrain.FootOf(terrain.Trees()[index]), position) >= Squared(range);
  });
  return trees;
}

}  // namespace

struct TerrainCraterManager::CraterKind {
  int Reach;   // of the bowl, in cells; the earth is scattered one farther
  int Margin;  // cells along the terrain's edge that get no crater
  // Must hold (2 * Reach + 1) squared weights to match the window that Around gives: 9 for a reach
  // of 1, 25 for a reach of 2. The span does not own them, so they have to outlive the call.
  std::span<const float> Bowl;
  float EarthPerRow;
};

void TerrainCraterManager::SmallExplosion(Vec3 position, Ref<Terrain> terrain) {
  MakeCrater({.Reach = 1, .Margin = 5, .Bowl = kSmallBowl, .EarthPerRow = 0.2f}, position, terrain);
}

void TerrainCraterManager::MediumExplosion(Vec3 position, Ref<Terrain> terrain) {
  MakeCrater({.Reach = 2, .Margin = 7, .Bowl = kMediumBowl, .EarthPerRow = 0.1f}, position, terrain);
}

void TerrainCraterManager::CheckTreesNearExplosion(Vec3 position, float range, Ref<Terrain> terrain) {
  if (!terrain) return;
  // A stump too short to throw down stays.
  constexpr float kLeastToFell = 0.1f;
  // FellTrees has already flattened the trees on the terrain when this loop runs, and returns them
  // with their former height. A kind without a template just vanishes.
  for (const Tree& tree : FellTrees(*terrain, TreesWithin(*terrain, position, range), kLeastToFell)) {
    if (const Template* falling = TreeManager::Instance->FallingTree(tree.Kind)) Spawn(falling, terrain->FootOf(tree));
  }
}

void TerrainCraterManager::CheckTreesNearFire(Vec3 position, float range, Ref<Terrain> terrain) {
  if (!terrain) return;
  for (const int index : TreesWithin(*terrain, position, range)) {
    Tree tree = terrain->Trees()[index];
    // A tint without green marks a tree that has burnt already, as kBurnt has none. This keeps a
    // second fire from lighting the same tree again.
    if (tree.Tint.G == 0) continue;
    tree.Tint = kBurnt;
    terrain->SetTree(index, tree);
    StartLoop<&TerrainCraterManager::FireInTree>(terrain->FootOf(tree));
  }
}

void TerrainCraterManager::TextureSmallCraters() {
  Terrain& terrain = *ActiveCraterTerrain;
  // The queue is emptied before the work starts, so a later call does not paint the same places
  // twice.
  for (const Vec3& position : std::exchange(SmallCratersTex, {})) {
    DarkenGround(terrain, CellOf(terrain, position, terrain.GroundResolution()).Around(2),
                 [](int, int) { return 0.7f; });
  }
}

void TerrainCraterManager::HeightmapSmallCraters() {
  constexpr std::array kPit{1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  for (const Vec3& position : std::exchange(SmallCraters, {})) {
    LowerGround(*ActiveCraterTerrain, HeightCellOf(*ActiveCraterTerrain, position).Around(1), 0.003f, kPit);
  }
}

float TerrainCraterManager::OriginHeight(Vec3 position) const {
  const auto [column, row] = HeightCellOf(*ActiveCraterTerrain, position);
  // A cell that the copy lacks falls back on the present height, so there the ground counts as
  // undisturbed.
  if (!OriginTerrainHeights.Has(row, column)) return ActiveCraterTerrain->SampleHeight(column, row);
  // The copy holds shares of the terrain's height, while SampleHeight gives metres.
  return OriginTerrainHeights(row, column) * ActiveCraterTerrain->Size().y;
}

// The wait gives the terrain time to be registered in ActiveCraterTerrain, which TerrainSandboxGen
// does in its own Started. The copy is made once, so a terrain set later is not copied.
void TerrainCraterManager::Started() { CallAfter<&TerrainCraterManager::SetOriginTerrain>(3); }

void TerrainCraterManager::SetOriginTerrain() {
  if (ActiveCraterTerrain) OriginTerrainHeights = ActiveCraterTerrain->Heights();
}

void TerrainCraterManager::MakeCrater(const CraterKind& kind, Vec3 position, Ref<Terrain> terrain) {
  if (!terrain || !ActiveCraterTerrain) return;
  const Cell cell = HeightCellOf(*terrain, position);
  // The smaller and the larger coordinate are enough to test all four edges.
  const auto [first, last] = std::minmax(cell.Column, cell.Row);
  if (first < kind.Margin || last > terrain->HeightResolution() - kind.Margin) return;
  // With the original ground at 40 m and a limit of 2 m, a cell at 38 m or lower gets no crater,
  // and its trees are not felled either. The test comes before the digging, so the last crater may
  // still go below the limit.
  if (terrain->SampleHeight(cell.Column, cell.Row) <= OriginHeight(position) - MaxCraterDepth) return;

  LowerGround(*terrain, cell.Around(kind.Reach), DepthStd * DepthFactor, kind.Bowl);
  DarkenGround(*terrain, CellOf(*terrain, position, terrain->GroundResolution()).Around(kind.Reach + 1),
               [&](int row, int column) {
                 return 0.3f + kind.EarthPerRow * (2 - std::abs(row - 2)) + 0.1f * (2 - std::abs(column - 2));
               });
  CheckTreesNearExplosion(position, kFellingRange, terrain);
}

Loop TerrainCraterManager::FireInTree(Vec3 foot) {
  co_await Seconds(3);
  Spawn(TreeManager::Instance->TreeFirePine, foot);
}

}  // namespace motti
