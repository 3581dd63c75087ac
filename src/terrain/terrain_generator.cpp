/*
 * Shapes a terrain from noise or from a master's samples, then scatters trees, grass and earth
 * over it. Derived classes decide which steps run and when. The heights must come before
 * GenerateTrees, which reads them to keep trees off low ground. GenerateGrass judges the ground
 * paint as it is at the time of the call, so a later GenerateTextures does not thin the grass.
 */
#include "terrain/terrain_generator.h"

#include "shell/game_manager.h"
#include "terrain/terrain_cells.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

constexpr float kLowestTreeGround = 31;  // metres above the base: one above the water
constexpr float kClusterStep = 0.008f;   // a share of the terrain's size: about 4 m, for loose groves

// Only the whole settings 0 to 4 match an entry, so 3 gives 1.5; anything else, such as 2.5,
// counts as 1.
float TreeShare(float setting) {
  constexpr std::array kShares{0.25f, 0.65f, 1.0f, 1.5f, 2.0f};
  for (std::size_t i = 0; i < kShares.size(); ++i) {
    if (setting == i) return kShares[i];
  }
  return 1;
}

}  // namespace

void TerrainGenerator::GenerateTrees() {
  struct Planting {
    TreeSpecies Kind;
    int Total;
    float NewClusterChance;
    float MinScale;
  };
  const float share = TreeShare(GameManager::Instance->SandboxTerrainTrees);
  // New trees are added to those that stand already, so a caller that wants a fresh start has to
  // clear them first.
  List<Tree> trees = TerrainMain->Trees();
  Vec3 place = kZero;
  for (const Planting& planting :
       {Planting{kPine, MaxPineTreeTotal, 0.15f, 0.8f}, Planting{kTallPine, MaxPineTreeTallTotal, 0.1f, 0.85f},
        Planting{kBirch, MaxBirchTreeTotal, 0.25f, 0.6f}}) {
    for (int attempts = RoundToInt(planting.Total * share); attempts >= 0; --attempts) {
      // Groves come from a random walk: an attempt mostly steps a little way from the last place,
      // and starts afresh with the given chance. At 0.15 a grove lasts about seven attempts on
      // average.
      if (random::Unit() > planting.NewClusterChance) {
        place += Vec3{random::Float(-kClusterStep, kClusterStep), 0, random::Float(-kClusterStep, kClusterStep)};
      } else {
        place = {random::Unit(), 0, random::Unit()};
      }
      const float ground =
          TerrainMain->SampleHeight(RoundToInt(place.x * HeightMapRes), RoundToInt(place.z * HeightMapRes));
      // The rejected place still serves as the start of the next step, so a grove can walk out of
      // low ground again.
      if (ground <= kLowestTreeGround) continue;
      const float scale = random::Float(planting.MinScale, 1);
      trees.Add({.Position = place, .WidthScale = scale, .HeightScale = scale, .Kind = planting.Kind});
    }
  }
  TerrainMain->SetTrees(trees);
}

void TerrainGenerator::GenerateGrass(int layer) {
  const Terrain& terrain = *TerrainMain;
  const int size = terrain.DetailResolution();
  Grid<int> tufts(size, size);
  for (int row = 1; row < size - 1; ++row) {
    for (int column = 1; column < size - 1; ++column) {
      if (!IsOpenForGrass(terrain, row, column) || !random::Chance(GrassFrequency)) continue;
      // With a GrassFactor of 1 the draw lies between 0.5 and 4 before rounding. The write below
      // replaces the whole layer, not just the open cells.
      tufts(row, column) = RoundToInt(random::Float(0.5f * GrassFactor, 4 * GrassFactor));
    }
  }
  TerrainMain->WriteDetail(layer, 0, 0, std::move(tufts));
}

void TerrainGenerator::GenerateTextures() {
  // One less than the resolution, as the result is written from cell 1, 1: the first row and
  // column keep their paint.
  const int size = TerrainMain->GroundResolution() - 1;
  Grid<float> base(size, size);
  Grid<float> earth(size, size);
  std::vector<float> across(size);
  for (int column = 0; column < size; ++column) across[column] = 0.05f * (column + 1);
  const std::span<float> bases = base.Cells();
  const std::span<float> earths = earth.Cells();
  // The noise goes straight into this row's part of `base`, which the next loop then turns into
  // weights in place.
  for (int row = 0; row < size; ++row) NoiseAlong(0.05f * (row + 1), across, bases.subspan(row * size, size));
  for (size_t cell = 0; cell < bases.size(); ++cell) {
    // The two weights add up to 1: noise of 0.25 gives 0.9 base and 0.1 earth.
    bases[cell] = 0.7f + 0.8f * bases[cell];
    earths[cell] = 1 - bases[cell];
  }
  TerrainMain->WriteGround(kBaseGround, 1, 1, base);
  TerrainMain->WriteGround(kDarkEarth, 1, 1, earth);
}

void TerrainGenerator::GenerateNoiseHeights() {
  const Ref<GameManager> game = GameManager::Instance;
  // Drawn even when there is no game record to use it, so the random sequence moves on equally in
  // both cases. A larger stretch makes the hills narrower.
  const float drawn_stretch = random::Float(0.7f, 1.1f);
  const float stretch = game ? drawn_stretch : 1;
  // More water means lower ground: a water setting of 3 gives a base of 0.09, and a hills setting
  // of 2 gives hills of 0.066, both shares of the terrain's height.
  const float base = game ? 0.096f - 0.002f * game->SandboxTerrainWater : 0.08f;
  const float hills = game ? 0.016f + 0.025f * game->SandboxTerrainHills : 0.1f;

  // The first row and column keep the height that the scene gave them.
  const int size = TerrainMain->HeightResolution();
  Grid<float> heights(size - 1, size - 1);
  std::vector<float> hills_across(size - 1);
  std::vector<float> ripples_across(size - 1);
  // The positions across are the same for every row, so they are worked out once. The ripples are
  // finer than the hills and are not stretched.
  for (int column = 1; column < size; ++column) {
    hills_across[column - 1] = 0.01f * column * stretch;
    ripples_across[column - 1] = 0.06f * column;
  }
  std::vector<float> ripples(size - 1);
  for (int row = 1; row < size; ++row) {
    // A view into `heights`: the noise is written there first and then turned into the final
    // height in place.
    const std::span<float> line = heights.Cells().subspan((row - 1) * (size - 1), size - 1);
    NoiseAlong(0.01f * row * stretch, hills_across, line);
    NoiseAlong(0.05f * row, ripples_across, ripples);
    for (int column = 0; column < size - 1; ++column)
      line[column] = base + line[column] * hills + ripples[column] * 0.008f;
  }
  TerrainMain->WriteHeights(1, 1, std::move(heights));
}

void TerrainGenerator::CopyHeights(const Terrain& master, int column, int row) {
  const int size = TerrainMain->HeightResolution();
  // This writes the first row and column too. Tiles meet without a step if they share their edge
  // samples: with 257 samples each, the neighbour of a tile at 0 begins at 256. The whole window
  // must lie within the master.
  TerrainMain->WriteHeights(0, 0, master.ReadHeights({column, row, size, size}));
}

}  // namespace motti
