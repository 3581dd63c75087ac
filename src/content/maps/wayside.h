// What lies between the positions of a fixed map.
#pragma once

#include "content/maps/landscape.h"

namespace motti {

// Calls `visit(place, heading)` every so many metres along a track.
void Walk(const Track& track, float step, const std::function<void(Vec2, float)>& visit);
// Poles along the track's right side, except in the clearings.
void AddTelegraph(const Terrain& ground, const Landscape& land, const Track& track);
// Over the wooded part of the land.
void StrewBoulders(const Terrain& ground, const Landscape& land, int attempts);
// Fields for a landscape's `Soil`: a patchwork, some of it ploughed and with its furrows showing through the snow.
float Ploughland(Vec2 place);
// 0 within the land, rising to 1 at its edge over that many metres, for the hills that close it in.
float Outskirts(Vec2 place, float size, float depth);

}  // namespace motti
