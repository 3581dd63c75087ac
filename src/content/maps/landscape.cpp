/*
 * Turns a plan made of functions and lists into a live terrain: the heights first, then the three
 * ground covers, then the trees. ForSamples links the two sides, turning a rectangle in metres
 * into the rows and columns of a grid. The order matters, because Cover reads the written heights
 * to find the shore, and Plant asks the shaped surface where a tree may stand. The closing
 * functions set objects on that ground and supply the noise from which height functions are built.
 */
#include "content/maps/landscape.h"

#include <algorithm>
#include <limits>

#include "content/ground/ground_covers.h"
#include "content/terrain/ground.h"
#include "platform/terrain/terrain.h"
#include "shell/start_manager.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "terrain/tree_manager.h"

namespace motti {
namespace {

constexpr float kLowestTreeGround = 1;
// The layer numbers follow the order of the list given to SetGroundCovers in Cover. Where there is
// ice, it takes the gravel's number.
constexpr int kSnowLayer = 0;
constexpr int kEarthLayer = 1;
constexpr int kGravelLayer = 2;
constexpr float kShellHoleSlope = 0.22f;

// `share` is of the terrain's size. In line, for every sample of the heights and the cover asks it.
[[gnu::always_inline]] inline Vec2 PlaceOf(const Landscape& land, Vec2 share) {
  return land.Centre + (share - 0.5f) * land.Size;
}

// Heights are sampled at the corners of their cells, and the cover in the middles of its own.
enum class Samples { kHeights, kCover };

// Calls `visit(row, column, place)` for the samples within a rectangle.
template <class Visit>
void ForSamples(const Landscape& land, Vec2 low, Vec2 high, Samples samples, Visit visit) {
  const float cells = samples == Samples::kCover ? land.CoverCells : land.Cells;
  const float inset = samples == Samples::kCover ? 0.5f : 0;
  const auto sample_at = [&](Vec2 place) {
    // With 512 cells there are 513 heights, numbered 0 to 512, but 512 covers, numbered 0 to 511.
    return glm::ivec2(glm::clamp((place - PlaceOf(land, {0, 0})) / land.Size * cells, 0.0f, cells - 2 * inset));
  };
  // The cast rounds down, so the first row and column may lie up to a cell outside the rectangle,
  // and a rectangle beyond the land still yields samples on its edge. A visitor's own arithmetic
  // must therefore leave samples out of its reach unchanged.
  const glm::ivec2 first = sample_at(low);
  const glm::ivec2 last = sample_at(high);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column)
      visit(row, column, PlaceOf(land, (Vec2(column, row) + inset) / cells));
  }
}

// Calls `visit(row, column, depth)`, with a depth from 1 in the middle to 0 at the rim.
template <class Visit>
void ForHole(const Landscape& land, const ShellHole& hole, Samples samples, Visit visit) {
  ForSamples(land, hole.Centre - hole.Radius, hole.Centre + hole.Radius, samples, [&](int row, int column, Vec2 place) {
    visit(row, column, Clamp01(1 - glm::distance(place, hole.Centre) / hole.Radius));
  });
}

Grid<float> Heights(const Landscape& land) {
  const auto share_at = [&land](Vec2 place) { return (land.Height(place) + kTerrainDepth) / kTerrainHeight; };
  Grid<float> heights(land.Cells + 1, land.Cells + 1);
  ForSamples(land, land.Centre - land.Size, land.Centre + land.Size, Samples::kHeights,
             [&](int row, int column, Vec2 place) { heights(row, column) = share_at(place); });
  for (const Clearing& clearing : land.Clearings) {
    // The level comes from the land's function and not from the grid, so neighbouring clearings do
    // not shift it.
    const float level = share_at(clearing.Centre);
    const float reach = clearing.Radius + clearing.Rim;
    ForSamples(land, clearing.Centre - reach, clearing.Centre + reach, Samples::kHeights,
               [&](int row, int column, Vec2 place) {
                 // 0 up to the radius and 1 at the full reach, where the land is untouched. With a
                 // radius of 52 and a rim of 45, the blend is half done at 74.5 m. The rim must be
                 // above 0, or the two edges of the smoothstep coincide.
                 const float wild = glm::smoothstep(clearing.Radius, reach, glm::distance(place, clearing.Centre));
                 heights(row, column) = Lerp(level, heights(row, column), wild);
               });
  }
  // Holes come after the clearings, which would otherwise fill them in. Where holes overlap, their
  // depths add up.
  for (const ShellHole& hole : land.ShellHoles) {
    ForHole(land, hole, Samples::kHeights, [&](int row, int column, float depth) {
      heights(row, column) -= depth * hole.Radius * kShellHoleSlope / kTerrainHeight;
    });
  }
  return heights;
}

// Negative on a track.
float DistanceToTracks(const Landscape& land, Vec2 place) {
  float nearest = std::numeric_limits<float>::max();
  for (const Track& track : land.Tracks) nearest = std::min(nearest, track.DistanceTo(place) - track.Width / 2);
  return nearest;
}

void Tread(Grid<float>& cover, const Landscape& land, const Track& track) {
  for (size_t i = 1; i < track.Points.size(); ++i) {
    const Track stretch{{track.Points[i - 1], track.Points[i]}};
    const float reach = track.Width / 2 + 3;
    const Vec2 low = glm::min(stretch.Points[0], stretch.Points[1]) - reach;
    const Vec2 high = glm::max(stretch.Points[0], stretch.Points[1]) + reach;
    ForSamples(land, low, high, Samples::kCover, [&](int row, int column, Vec2 place) {
      // The wear fades over 3 m, centred on the track's edge. At a width of 6 it is full up to 1.5
      // m from the middle, half at 3 m and none from 4.5 m.
      const float trodden = track.Worn * Clamp01(0.5f - (stretch.DistanceTo(place) - track.Width / 2) / 3);
      cover(row, column) = std::max(cover(row, column), trodden);
    });
  }
}

// Gravel shows on the tracks, and at and under the waterline. A terrain has only three covers, so where there is ice
// the tracks are of earth.
void Cover(Terrain& terrain, const Landscape& land) {
  Grid<float> snow(land.CoverCells, land.CoverCells);
  Grid<float> earth(land.CoverCells, land.CoverCells);
  Grid<float> gravel(land.CoverCells, land.CoverCells);
  if (land.Ice) terrain.SetGroundCovers({&covers::kSnow, &covers::kDarkEarth, &covers::kIce});
  for (const Track& track : land.Tracks) Tread(land.Ice ? earth : gravel, land, track);
  for (const ShellHole& hole : land.ShellHoles)
    ForHole(land, hole, Samples::kCover, [&](int row, int column, float depth) { earth(row, column) += 1.3f * depth; });
  // Each cover cell lies on the heights' grid, within the sample at its south-west corner.
  const int finer = land.CoverCells / land.Cells;
  // The cover cells must be a whole multiple of the height cells, since their quotient divides
  // below. With 2048 over 1024 it is 2, and cover row 5 reads height row 2.
  const Grid<float>& heights = terrain.Heights();
  ForSamples(land, land.Centre - land.Size, land.Centre + land.Size, Samples::kCover,
             [&](int row, int column, Vec2 place) {
               const float height = heights(row / finer, column / finer) * terrain.Size().y;
               const float washed = Clamp01(1 - (height - kTerrainDepth) * 2.5f);
               float& gravel_there = gravel(row, column);
               float& earth_there = earth(row, column);
               gravel_there = land.Ice ? land.Ice(place) : std::max(gravel_there, washed);
               // Gravel or ice goes first, earth gets at most what is left, and snow takes the
               // rest, so the three add up to 1. Gravel of 0.55 with earth of 0.65 ends as 0.55,
               // 0.45 and no snow.
               earth_there = std::min(earth_there + (land.Soil ? land.Soil(place) : 0), 1 - gravel_there);
               snow(row, column) = 1 - gravel_there - earth_there;
             });
  terrain.WriteGround(kSnowLayer, 0, 0, snow);
  terrain.WriteGround(kEarthLayer, 0, 0, earth);
  terrain.WriteGround(kGravelLayer, 0, 0, gravel);
}

void Plant(Terrain& terrain, const Landscape& land) {
  // The seed is fixed, so the same plan gets the same trees. A refused attempt draws three numbers
  // and a planted tree more, so changing the forest, a clearing or a track also moves the trees
  // drawn after it.
  Generator chance(1);
  List<Tree> trees;
  for (int attempt = 0; attempt < land.TreeAttempts; ++attempt) {
    const Vec2 share{chance.Unit(), chance.Unit()};
    const Vec2 place = PlaceOf(land, share);
    const auto covers_it = [place](const Clearing& clearing) {
      return glm::distance(place, clearing.Centre) < clearing.Radius;
    };
    if (chance.Unit() >= land.Forest(place) || terrain.SurfaceAt(place.x, place.y).Height < kLowestTreeGround) continue;
    if (std::ranges::any_of(land.Clearings, covers_it) || DistanceToTracks(land, place) < 3) continue;
    const float scale = chance.Float(0.75f, 1.15f);
    const float heading = chance.Float(0, 360);
    const TreeSpecies kind = chance.Unit() < land.BirchShare ? kBirch : chance.Unit() < 0.3f ? kTallPine : kPine;
    trees.Add({.Position = {share.x, 0, share.y},
               .WidthScale = scale,
               .HeightScale = scale,
               .Heading = heading,
               .Kind = kind});
  }
  terrain.SetTrees(trees);
}

}  // namespace

float Track::DistanceTo(Vec2 place) const {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 1; i < Points.size(); ++i) {
    const Vec2 from = Points[i - 1];
    const Vec2 stretch = Points[i] - from;
    // Projects the place on the stretch and holds it between the ends. From {0, 0} to {10, 0}, the
    // place {13, 4} projects to 1.3, is held at 1 and lies 5 m away. Successive points must
    // differ, as their squared distance divides.
    const float along = Clamp01(glm::dot(place - from, stretch) / glm::dot(stretch, stretch));
    nearest = std::min(nearest, glm::distance(place, from + stretch * along));
  }
  return nearest;
}

Terrain& AddLandscape(const Landscape& landscape) {
  StartManager::Instance->Snowbound = true;
  Terrain& terrain = AddTerrain("Terrain", PlaceOf(landscape, {0, 0}),
                                {.Size = {landscape.Size, kTerrainHeight, landscape.Size},
                                 .HeightResolution = landscape.Cells + 1,
                                 .GroundResolution = landscape.CoverCells,
                                 .DetailResolution = landscape.CoverCells});
  terrain.WriteHeights(0, 0, Heights(landscape));
  Cover(terrain, landscape);
  Plant(terrain, landscape);
  TerrainModManager::Instance->TerrainMain = terrain;
  TerrainCraterManager::Instance->ActiveCraterTerrain = terrain;
  return terrain;
}

Vec3 GroundAt(const Terrain& terrain, Vec2 place) {
  return {place.x, terrain.SurfaceAt(place.x, place.y).Height, place.y};
}

Object& PlaceOn(const Terrain& terrain, const Template& what, Vec2 place, float heading) {
  return Spawn(&what, GroundAt(terrain, place), FromHeading(heading));
}

float Swell(Vec2 place, float wavelength) {
  // At {0, 0} the wavelength drops out, so swells of different lengths agree there and part
  // further away.
  return 2 * Noise(place.x / wavelength + 17.3f, place.y / wavelength + 41.7f) - 1;
}

float WeighedSwell(float weight, Vec2 place, float wavelength, float base, float spread) {
  return weight == 0 ? 0 : weight * (base + spread * Swell(place, wavelength));
}

}  // namespace motti
