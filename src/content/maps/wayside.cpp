/*
 * Sets poles and boulders along a map's tracks and woods, and supplies two functions that shape
 * its soil and its rim. Walk does the stepping for AddTelegraph. Poles and boulders both pass
 * IsCleared first, so none lands within a clearing's radius.
 */
#include "content/maps/wayside.h"

#include <algorithm>

#include "content/maps/scenery.h"

namespace motti {
namespace {

bool IsCleared(const Landscape& land, Vec2 place) {
  return std::ranges::any_of(land.Clearings, [place](const Clearing& clearing) {
    return glm::distance(place, clearing.Centre) < clearing.Radius;
  });
}

}  // namespace

void Walk(const Track& track, float step, const std::function<void(Vec2, float)>& visit) {
  // `due` is the distance to the next visit from the start of the current stretch, and the
  // remainder carries over each bend. With a step of 45 and a first stretch of 100, visits fall at
  // 22.5 and 67.5, then 12.5 into the second. A repeated point has length 0, so the division is
  // never reached.
  float due = step / 2;
  for (size_t i = 1; i < track.Points.size(); ++i) {
    const Vec2 stretch = track.Points[i] - track.Points[i - 1];
    const float length = glm::length(stretch);
    for (; due < length; due += step)
      visit(track.Points[i - 1] + stretch * (due / length), glm::degrees(std::atan2(stretch.x, stretch.y)));
    due -= length;
  }
}

void AddTelegraph(const Terrain& ground, const Landscape& land, const Track& track) {
  Walk(track, 45, [&](Vec2 middle, float heading) {
    const Vec3 verge = Rotate(FromHeading(heading), kRight * (track.Width / 2 + 2));
    const Vec2 place = middle + Vec2{verge.x, verge.z};
    if (!IsCleared(land, place)) PlaceOn(ground, templates::kTelegraphPole, place, heading);
  });
}

void StrewBoulders(const Terrain& ground, const Landscape& land, int attempts) {
  Generator chance(2);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const Vec2 place = land.Centre + (Vec2{chance.Unit(), chance.Unit()} - 0.5f) * land.Size * 0.8f;
    const auto is_beside = [place](const Track& track) { return track.DistanceTo(place) < track.Width + 6; };
    if (land.Forest(place) < 0.2f || IsCleared(land, place) || std::ranges::any_of(land.Tracks, is_beside)) continue;
    PlaceOn(ground, templates::kBoulder, place, chance.Float(0, 360));
  }
}

float Ploughland(Vec2 place) {
  constexpr Vec2 kField{64, 96};
  const Vec2 grid = Vec2{place.x + 0.2f * place.y, place.y - 0.2f * place.x} / kField;
  const Vec2 within = glm::fract(grid);
  const float tilled = Swell(glm::floor(grid), 1.37f);
  if (tilled < 0.05f || within.x < 0.1f || within.y < 0.08f) return 0;
  // The faintest tilled field, at 0.05, gets 0.18 here, and the furrows take off at most 0.09, so
  // ploughed land stays above the 0 of the rest.
  return Clamp(0.16f + tilled * 0.4f, 0, 0.3f) + 0.09f * std::sin(within.x * 38);
}

float Outskirts(Vec2 place, float size, float depth) {
  return glm::smoothstep(size / 2 - depth, size / 2, std::max(std::abs(place.x), std::abs(place.y)));
}

}  // namespace motti
