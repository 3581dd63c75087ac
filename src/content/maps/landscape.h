// The ground of a fixed map, described by functions of the place (x, z) and the same on every load.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/core.h"

namespace motti {

// Level ground without trees, at the height that the land has in its centre.
struct Clearing {
  Vec2 Centre;
  float Radius;
  float Rim = 45;  // over which it blends into the land
};

// A strip of trodden gravel through these points, kept clear of trees.
struct Track {
  std::vector<Vec2> Points;
  float Width = 6;
  float Worn = 0.55f;  // how much of the snow is gone

  float DistanceTo(Vec2 place) const;
};

struct ShellHole {
  Vec2 Centre;
  float Radius;
};

struct Landscape {
  float Size = 2000;  // along a side
  Vec2 Centre{0, 0};
  int Cells = 512;                    // of the heights, along a side
  int CoverCells = Cells;             // of the ground cover and the crops; a multiple of those
  std::function<float(Vec2)> Height;  // above the water, from -30 to 270 m
  std::function<float(Vec2)> Forest;  // the share of `TreeAttempts` that takes root there, 0..1
  std::function<float(Vec2)> Soil;    // how much dark earth shows through the snow, 0..1; may be empty
  std::function<float(Vec2)> Ice;     // the same for ice, which then takes the place of gravel
  int TreeAttempts = 30000;
  float BirchShare = 0.12f;
  std::vector<Clearing> Clearings;
  std::vector<Track> Tracks;
  std::vector<ShellHole> ShellHoles;
};

// A solid, drawn winter terrain with its trees. Call BeginBattle first.
Terrain& AddLandscape(const Landscape& landscape);

// While a scene is being built nothing is solid yet, so these ask the terrain itself.
Vec3 GroundAt(const Terrain& terrain, Vec2 place);
Object& PlaceOn(const Terrain& terrain, const Template& what, Vec2 place, float heading = 0);

// Smooth noise of about -1..1, in swells of that many metres.
float Swell(Vec2 place, float wavelength);

// `weight * (base + spread * Swell(place, wavelength))`, for a part of the land that fades out: where its weight is 0
// the swell is not taken, and the part is a plain 0, which adds to a height other than 0 what the weighed swell would.
float WeighedSwell(float weight, Vec2 place, float wavelength, float base, float spread);

}  // namespace motti
