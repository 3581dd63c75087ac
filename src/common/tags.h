// What the things of the battlefield are to whatever touches them. Only one collider of a unit carries its tag.
#pragma once

#include "common/side.h"
#include "platform/core/object.h"

namespace motti::tags {

// In the paired tags S stands for the Finnish side and N for the Soviet side, as the functions
// below map them.
inline constexpr Tag kSoldierS{"SoldierS"};
inline constexpr Tag kSoldierN{"SoldierN"};
inline constexpr Tag kCavalryS{"CavalryS"};
inline constexpr Tag kCavalryN{"CavalryN"};
inline constexpr Tag kFormationS{"FormationS"};
inline constexpr Tag kFormationN{"FormationN"};
// Carries no side: SideOfSoldier gives kNone for the player, so code that needs his army has to
// ask elsewhere.
inline constexpr Tag kPlayer{"Player"};
inline constexpr Tag kHorse{"Horse"};
inline constexpr Tag kCorpse{"Corpse"};
inline constexpr Tag kTank{"Tank"};
inline constexpr Tag kTankMove{"TankMove"};
inline constexpr Tag kCannon{"Cannon"};
inline constexpr Tag kMortar{"Mortar"};
inline constexpr Tag kRocket{"Rocket"};
inline constexpr Tag kGatlingGun{"GatlingGun"};
inline constexpr Tag kAirplane{"Airplane"};
inline constexpr Tag kIronclad{"Ironclad"};
inline constexpr Tag kSteamer{"Steamer"};
inline constexpr Tag kMortarBarge{"MortarBarge"};
inline constexpr Tag kMine{"Mine"};
inline constexpr Tag kTrainEngine{"TrainEngine"};
inline constexpr Tag kTrainBumper{"TrainBumper"};
inline constexpr Tag kRailNavCol{"RailNavCol"};
inline constexpr Tag kTerrain{"Terrain"};
inline constexpr Tag kEarthWorks{"EarthWorks"};
inline constexpr Tag kDestruct{"Destruct"};
inline constexpr Tag kStructure{"Structure"};
inline constexpr Tag kBuilding{"Building"};
inline constexpr Tag kTargetDummy{"TargetDummy"};
inline constexpr Tag kSector{"Sector"};
inline constexpr Tag kLandMineSupply{"LandMineSupply"};
inline constexpr Tag kSlave{"Slave"};
inline constexpr Tag kOverseer{"Overseer"};
inline constexpr Tag kCottonField{"CottonField"};
inline constexpr Tag kTobaccoField{"TobaccoField"};
inline constexpr Tag kSugarField{"SugarField"};
inline constexpr Tag kYamsField{"YamsField"};
inline constexpr Tag kReindeer{"Reindeer"};

// BySide treats anything but kFinnish as Soviet, so Soldier(Side::kNone) is kSoldierN. Rule out
// kNone before calling this or the two functions below it.
constexpr Tag Soldier(Side side) { return BySide(side, kSoldierS, kSoldierN); }
constexpr Tag Cavalry(Side side) { return BySide(side, kCavalryS, kCavalryN); }
constexpr Tag Formation(Side side) { return BySide(side, kFormationS, kFormationN); }

// The side of a living foot soldier or rider, and kNone for anything else.
constexpr Side SideOfSoldier(Tag tag) {
  // The reverse of Soldier for the two real sides. A rider's tag gives kNone here, as a foot
  // soldier's does in SideOfCavalry, so a caller interested in both has to ask both.
  return tag == kSoldierS ? Side::kFinnish : tag == kSoldierN ? Side::kSoviet : Side::kNone;
}
constexpr Side SideOfCavalry(Tag tag) {
  // The explicit second test matters: falling through to kSoviet, as BySide does, would turn a
  // corpse or a tank into a Soviet rider.
  return tag == kCavalryS ? Side::kFinnish : tag == kCavalryN ? Side::kSoviet : Side::kNone;
}

}  // namespace motti::tags
