/*
 * Describes the main map as functions of the place and as lists of clearings, tracks and shell
 * holes, which Country gathers into one Landscape. Nearly everything is measured from LineAt, the
 * winding front, so moving that curve moves the valley, the woods, the holes and both armies'
 * positions together. FrontOf gives each army a frame on that curve, and the same offsets in two
 * opposite frames make the positions mirror one another.
 */
#include "content/maps/main_line.h"

#include "common/sectors.h"
#include "content/maps/layouts.h"
#include "content/maps/wayside.h"

namespace motti::main_line {
namespace {

constexpr float kAirfieldLevel = 14;

// How far north the line runs there.
float LineAt(float east) { return 45 * std::sin(east / 330); }

// 1 on an airfield, and 0 well away from both.
float Levelled(Vec2 place) {
  // Worked out once, at the first call, because HeightAt comes here for each sample. The northern
  // centre must stay first, as the sign of the place picks the index.
  static const std::array centres{FrontOf(Side::kFinnish, sectors::kPerkjarvi).Place(kAirfield),
                                  FrontOf(Side::kSoviet, sectors::kPerkjarvi).Place(kAirfield)};
  // Negative inside the field, where the max below makes it 0 and the result 1. Lengthwise
  // distance counts for 0.35, so the slope ends 110 m from the long sides but about 314 m from the
  // ends.
  const Vec2 beyond = glm::abs(place - centres.at(place.y > 0 ? 0 : 1)) - kAirfieldSize / 2.0f;
  // The approaches are longer than the verges.
  return 1 - glm::smoothstep(0.0f, 110.0f, glm::length(glm::max(beyond, 0.0f) * Vec2{0.35f, 1}));
}

// No man's land is a shallow valley, which both lines look down into.
float HeightAt(Vec2 place) {
  const float behind = std::abs(place.y - LineAt(place.x));
  const float valley = 5 * glm::smoothstep(15.0f, 135.0f, behind);
  const float knolls = WeighedSwell(glm::smoothstep(150.0f, 520.0f, behind), place, 280, 2, 9);
  const float hills = WeighedSwell(glm::smoothstep(700.0f, 1200.0f, behind), place, 340, 34, 26);
  const float land = 8 + valley + knolls + hills + 1.4f * Swell(place, 75) + 22 * Outskirts(place, kMapSize, 220);
  return Lerp(land, kAirfieldLevel, Levelled(place));
}

bool IsFarmland(Vec2 place) {
  if (place.x <= 0 || place.x >= kSectorWidth) return false;
  const float behind = std::abs(place.y - LineAt(place.x));
  return behind > 60 && behind < 480;
}

// The guns have swept the line bare, and the farms of Muolajarvi have cleared most of their sector.
float ForestAt(Vec2 place) {
  if (Levelled(place) > 0.4f) return 0;
  const float behind = std::abs(place.y - LineAt(place.x)) + 50 * Swell(place, 110);
  // On farmland a swell must exceed about 0.17 before the woods rise above their minimum, which
  // leaves scattered copses. Elsewhere they are full from about 0.19 up.
  const float woods = Clamp((IsFarmland(place) ? -0.2f : 0.75f) + 1.3f * Swell(place, 190), 0.02f, 1);
  return Lerp(0.02f, woods, glm::smoothstep(85.0f, 150.0f, behind));
}

float SoilAt(Vec2 place) { return IsFarmland(place) && ForestAt(place) < 0.1f ? Ploughland(place) : 0; }

// Thickest before Summa.
void AddShellHoles(Landscape& land) {
  Generator chance(3);
  for (int hole = 0; hole < 620; ++hole) {
    // The first 260 holes fall in the westernmost sector, from -1400 to -700, and the other 360
    // over the whole line. That sector thus gets about 350 of the 620.
    const float east = chance.Float(-2, hole < 260 ? -1 : 2) * kSectorWidth;
    land.ShellHoles.push_back(
        {{east, LineAt(east) + chance.Float(-50, 50) + chance.Float(-45, 45)}, chance.Float(3, 6)});
  }
}

void AddClearings(Landscape& land, const Post& front) {
  for (const Vec2& stronghold : kStrongholds) land.Clearings.push_back({front.Place(stronghold), layouts::kRadius});
  land.Clearings.push_back({front.Place(kCampSite), 45});
  land.Clearings.push_back({front.Place(kBattery), 40, 30});
  if (front.Sector == sectors::kSumma) land.Clearings.push_back({front.Place(kRanges), 95});
  land.Clearings.push_back({front.Place(kFields), 55, 30});
}

void AddTracks(Landscape& land, const Post& front) {
  const auto at = [&front](Vec2 offset) { return front.Place(offset); };
  const Vec2 fork = at({0, -275});
  land.Tracks.push_back({{at(kStrongholds[0]), at({-125, -200}), fork, at({125, -200}), at(kStrongholds[1])}, 4});
  land.Tracks.push_back({{fork, at({0, -490})}, 5});
  if (front.Sector != sectors::kPerkjarvi) return;
  land.Tracks.push_back({{at({0, -490}), at(kAirfield + Vec2{0, 50})}, 5});
  land.Tracks.push_back({{at(kAirfield - Vec2{250, 0}), at(kAirfield + Vec2{250, 0})}, 80, 0.22f});
}

}  // namespace

Post FrontOf(Side side, int sector) {
  const float east = (sector - 2.5f) * kSectorWidth;
  return {.Army = side, .Sector = sector, .Centre = {east, LineAt(east)}, .Heading = HeadingOf(side)};
}

// The first two tracks are the highways behind the lines.
Landscape Country() {
  Landscape land{.Size = kMapSize,
                 .Cells = 1024,
                 .CoverCells = 2048,
                 .Height = HeightAt,
                 .Forest = ForestAt,
                 .Soil = SoilAt,
                 .TreeAttempts = 150000};
  AddShellHoles(land);
  for (const Side side : kBothSides) {
    // Both highways must be added before the loop below adds its tracks, so that they keep the
    // first two places. The reference holds only until the next track is added, and by then its
    // points are complete.
    Track& highway = land.Tracks.emplace_back(Track{{{-kMapSize / 2, BySide(side, 480, -480)}}, 7});
    for (int sector = sectors::kSumma; sector <= sectors::kPerkjarvi; ++sector)
      highway.Points.push_back(FrontOf(side, sector).Place({0, -490}));
    highway.Points.emplace_back(kMapSize / 2, BySide(side, 480, -480));
  }
  for (int sector = sectors::kSumma; sector <= sectors::kPerkjarvi; ++sector) {
    for (const Side side : kBothSides) {
      AddClearings(land, FrontOf(side, sector));
      AddTracks(land, FrontOf(side, sector));
    }
  }
  return land;
}

}  // namespace motti::main_line
