#include "content/maps/tolvajarvi_lake.h"

#include <algorithm>

#include "campaign/strategy_manager.h"
#include "content/maps/landscape.h"
#include "content/naval/harbour_models.h"
#include "content/naval/harbours.h"
#include "content/naval/ships.h"
#include "content/terrain/ground.h"
#include "naval/ironclad_control.h"
#include "naval/rubble_control.h"
#include "naval/shipyard.h"
#include "platform/render/model_view.h"

namespace motti::tolvajarvi {
namespace {

using namespace templates;

constexpr float kCornerRadius = 230;
constexpr float kFairwayDepth = 6;
constexpr float kBeachHeight = 3;

struct Mooring {
  const Template& Finnish;
  const Template& Soviet;
  Vec2 Place;  // from the root of the Finnish pier
  const char* FinnishName;
  const char* SovietName;
};

// From the pier the earliest in range is offered, so the barge is boarded from the beach beside it. The ironclad takes
// it in tow by going astern.
const Mooring kBerths[] = {
    {kIroncladCSN, kIroncladUnion, {-8.5f, 52}, "Ukko", "Buran"},
    {kTorpedoBoatCSN, kTorpedoBoatUnion, {5.4f, 13}, "Kuha", "Iskra"},
    {kMortarBargeCSN, kMortarBargeUnion, {-6.5f, 22}, "Lahna", "Nalim"},
};

struct Station {
  const Template& Ship;
  Vec2 Place;  // from the middle of the lake
  float Heading;
};

// They begin at the two ends of the lake, out of each other's sight.
const Station kFleets[] = {
    {kIroncladCSN, {-440, 60}, 20},    {kSteamerGunboatCSN, {-380, -60}, 10},   {kGunboatCSN, {-370, -160}, 0},
    {kTorpedoBoatCSN, {-490, 0}, 170}, {kSteamerCSN, {-440, -70}, 150},         {kSloopOfWarUnion, {380, -40}, -10},
    {kIroncladUnion, {450, -90}, 0},   {kSteamerGunboatUnion, {300, 150}, -80}, {kMortarSchoonerUnion, {440, 70}, -150},
    {kGunboatUnion, {370, -160}, 0},   {kTorpedoBoatUnion, {500, 0}, -170},     {kSteamerUnion, {370, 110}, -30},
};

Vec3 Afloat(Vec2 place) { return {place.x, 0, place.y}; }

void AddHarbour(Side side) {
  const Vec2 root = Harbour(side);
  const auto at = [&](Vec2 offset) { return root + OnSideOf(side, offset); };
  Shipyard::Of(side).DocksInSector.Add(Spawn(BySide(side, &kDockCSN, &kDockUnion), Afloat(at({0, -6}))));
  Spawn(BySide(side, &kNavalStrongholdCSN, &kNavalStrongholdUnion), Afloat(at({42, -16})));
  for (const Mooring& berth : kBerths) {
    Object& ship = BerthShip(*BySide(side, &berth.Finnish, &berth.Soviet), at(berth.Place), 0);
    ship.Get<IroncladControl>()->ShipName = BySide(side, berth.FinnishName, berth.SovietName);
  }
  for (const Vec2& offset : {Vec2{-30, 120}, Vec2{30, 120}})
    NewObject("Buoy", Afloat(at(offset))).Add<ModelView>(models::kChannelBuoy);
  Spawn(&kRubbleWood, Afloat(at({-8, 190}))).Get<RubbleControl>()->PreplacedLoot = true;
  Spawn(&kRubbleIron, Afloat(at({110, 300}))).Get<RubbleControl>()->PreplacedLoot = true;
}

// Ice lies along the shores, outside the harbours.
void AddIce() {
  Object& ice = NewObject("Ice");
  Generator chance(2);
  for (int floes = 0; floes < 110;) {
    const Vec2 place = kLakeCentre + Vec2{chance.Float(-1, 1), chance.Float(-1, 1)} * (kLakeHalfSize + 20.0f);
    const auto in_harbour = [place](Side side) { return glm::distance(place, Harbour(side)) < 40; };
    if (std::abs(Inland(place) + 9) > 5 || std::ranges::any_of(kBothSides, in_harbour)) continue;
    const Vec3 uphill{Inland(place + Vec2{1, 0}) - Inland(place), 0, Inland(place + Vec2{0, 1}) - Inland(place)};
    ice.AddChild("Floes", Afloat(place), {0, HeadingOf(uphill), 0}).Add<ModelView>(models::kIceFloes).CastsShadow =
        false;
    ++floes;
  }
}

}  // namespace

// A rounded rectangle with a wandering shore, which runs straight through the harbours.
float Inland(Vec2 place) {
  const Vec2 corner = glm::abs(place - kLakeCentre) - kLakeHalfSize + kCornerRadius;
  const float plain =
      glm::length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - kCornerRadius;
  const float from_harbour = glm::distance(Vec2{-std::abs(place.x), place.y}, Harbour(Side::kFinnish));
  const float headland = kHeadland * std::exp(-Squared((std::abs(place.x) + Harbour(Side::kFinnish).x) / 85));
  const float southern = 1 - glm::smoothstep(kLakeCentre.y - 100, kLakeCentre.y, place.y);
  return plain + headland * southern + 34 * Swell(place, 190) * glm::smoothstep(70.0f, 200.0f, from_harbour);
}

// Gentle enough to wade out of, and steep enough that a grounded bow is close to dry land.
float ShoreProfile(float inland) {
  return inland < 0 ? std::max(inland * 0.2f, -kFairwayDepth) : kBeachHeight * (1 - std::exp(-inland * 0.055f));
}

void AddLake() {
  AddWater(2 * (kLakeHalfSize.x + kCornerRadius));
  FindObject("FleetTally")->Show();
  AddIce();
  for (const Side side : kBothSides) AddHarbour(side);
  for (const Station& station : kFleets) LaunchShip(station.Ship, kLakeCentre + station.Place, station.Heading);
  BerthShip(kFlatboat, {0, kSouthShore + 16}, 0);

  UnionStrategyManager& strategy = *UnionStrategyManager::Instance;
  strategy.NavyWaypointPrimary = NewObject("NavyWaypointPrimary", Afloat(kLakeCentre + Vec2{-120, 0}));
  strategy.NavyLandMarinesPosition = NewObject("NavyLandMarinesPosition", {-60, 0, kNorthShore + 40});
}

}  // namespace motti::tolvajarvi
