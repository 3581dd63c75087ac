/*
 * Fills the sandbox battlefield with bases, camps, guns, vehicles, airplanes and animals, and
 * moves the player in. The Finnish side holds the north, at positive z, and the Soviet side the
 * south. SpawnBases has to come first, since the forces are placed around BasePosition. Sites are
 * drawn at random within a rectangle and get their height from GroundAt; DrySite and BaseSite lift
 * a low site above the water, while Scatter skips it. GameManager sets how many guns, tanks,
 * vehicles and airplanes a side may get.
 */
#include "sandbox/battle_builder.h"

#include <numbers>

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "common/sectors.h"
#include "economy/build_manager.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "platform/terrain/terrain.h"
#include "player/horse_manager.h"
#include "player/hospital_manager.h"
#include "player/player_motor.h"
#include "player/standing_room.h"
#include "shell/game_manager.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {
namespace {

// A site below this height is raised to it.
constexpr float kLowestSite = 1;
constexpr float kDryGround = 0.3f;  // above the highest swell of the water
constexpr int kAirplanesThatCallForFlak = 4;

}  // namespace

void BattleBuilder::SpawnBases(int hospitals) {
  struct Site {
    Side Holder;
    const char* Name;
    Span X;
    Span Z;
  };
  // The order of a side's rows is the order in which its bases enter Bases(side). The south
  // mirrors the north along z: 100 to 249 becomes -249 to -100.
  static constexpr Site kSites[] = {
      {Side::kFinnish, "Base NW", {-300, -31}, {100, 249}},  {Side::kFinnish, "Base N.E.", {30, 299}, {100, 249}},
      {Side::kFinnish, "Base N.", {-100, 99}, {280, 349}},   {Side::kSoviet, "Base S.W.", {-300, -31}, {-249, -100}},
      {Side::kSoviet, "Base S.E.", {30, 299}, {-249, -100}}, {Side::kSoviet, "Base S.", {-100, 99}, {-349, -280}},
  };
  for (const auto& [side, name, x, z] : kSites) {
    Object& base = Spawn(BySide(side, StrongholdFinlandPrefab, StrongholdSovietPrefab), BaseSite(x, z));
    StrongpointControl& stronghold = *base.Get<StrongpointControl>();
    stronghold.SectorNr = sectors::kSandbox;
    stronghold.StrongholdName = name;
    StrongholdManager::Instance->Strongholds(side, sectors::kSandbox).Add(base);

    // The count is read before this base is added, so it is the base's own index: with 2
    // hospitals, the first two bases of each side get one. The hospitals exist already and are
    // only moved here, so FieldHospitals must hold enough of them.
    if (const int index = Bases(side).Count(); index < hospitals) {
      constexpr Span kBeside{-8, 7};
      Object& hospital = *HospitalManager::Instance->FieldHospitals(side, sectors::kSandbox)[index];
      hospital.SetPosition(base.Position() + Vec3{kBeside.Draw(), 0, kBeside.Draw()});
    }
    Bases(side).Add(base);
  }
}

void BattleBuilder::SpawnForces() {
  for (const Side side : kBothSides) SpawnTents(side);
  SpawnFieldkitchenFIN();
  for (const Side side : kBothSides) SpawnArtillery(side);
  for (const Side side : kBothSides) SpawnTanks(side);
  for (const Side side : kBothSides) SpawnVehicles(side);
  for (const Side side : kBothSides) SpawnAirplanes(side);
}

void BattleBuilder::SpawnReindeer() {
  const BuildManager& kinds = *BuildManager::Instance;
  // The north gets both kinds, about four in ten of them plain reindeer; the south gets plain ones
  // only, on fewer tries.
  Scatter({.Tries = {3, 11}, .X = {-200, 199}, .Z = {150, 399}, .DryAbove = 2},
          [&](Vec3 site) { Place(random::Chance(0.4f) ? kinds.Reindeer : kinds.ReindeerTransport, site); });
  Scatter({.Tries = {3, 5}, .X = {-200, 199}, .Z = {-399, -150}, .DryAbove = 2},
          [&](Vec3 site) { Place(kinds.Reindeer, site); });
}

void BattleBuilder::SpawnSled() {
  Place(BuildManager::Instance->Sled, DrySite(BasePosition(Side::kFinnish, kRearBase), {-20, 19}, {-20, 19}));
}

// Both face south.
void BattleBuilder::SpawnAntiAircraftGuns() {
  const BuildManager& kinds = *BuildManager::Instance;
  for (const Side side : kBothSides) {
    // Three enemy airplanes bring no gun, four bring one.
    if (GameManager::Instance->SandboxAirplanes(EnemyOf(side)) < kAirplanesThatCallForFlak) continue;
    const Vec3 site = DrySite(BasePosition(side, kRearBase), {-15, 14}, {-15, 14});
    SpawnCrew(side, Place(BySide(side, kinds.Bofors40mmAA, kinds.M1931_76mmAA), site, {150, 209}));
  }
}

// The player stays where he is for half a second after this returns.
void BattleBuilder::ScheduleMovePlayer() { CallAfter<&BattleBuilder::MovePlayer>(0.5f); }

void BattleBuilder::Scatter(const Scattering& scattering, const std::function<void(Vec3)>& place) {
  // Tries are counted, not placements: a draw on ground at or below DryAbove is used up and places
  // nothing.
  for (int tries = scattering.Tries.Draw(); tries > 0; --tries) {
    const Vec3 site = GroundAt(Vec3{scattering.X.Draw(), 0, scattering.Z.Draw()});
    if (site.y > scattering.DryAbove) place(site);
  }
}

Vec3 BattleBuilder::GroundAt(Vec3 point) const {
  constexpr float kSamplesPerMetre = 0.512f;
  const Vec3 origin = TerrainMain->Origin();
  // The nearest sample is taken, without blending: 100 m from the origin gives 51.2, rounded to
  // 51, which lies at 99.6 m. The factor must match the terrain's sampling, or heights come from
  // the wrong spot.
  const Vec3 sample = (point - origin) * kSamplesPerMetre;
  // The point keeps its x and z, and its own height is replaced.
  return AtHeight(point, origin.y + TerrainMain->SampleHeight(RoundToInt(sample.x), RoundToInt(sample.z)));
}

Object& BattleBuilder::Place(const Template* what, Vec3 site, Span heading) {
  return Spawn(what, site, FromHeading(heading.Draw()));
}

void BattleBuilder::SpawnTents(Side side) {
  const BuildManager& kinds = *BuildManager::Instance;
  for (int camps = Span{2, 3}.Draw(); camps > 0; --camps) {
    const Vec3 base = BasePosition(side, random::Chance(0.6f) ? kMainBase : kSecondBase);
    Place(BySide(side, kinds.Camp, kinds.CampRUS), DrySite(base, {-25, 24}, {-25, 24}));
  }
}

void BattleBuilder::SpawnFieldkitchenFIN() {
  // One kitchen goes to each of these two; the rear base gets none.
  for (const Base base : {kMainBase, kSecondBase}) {
    Place(BuildManager::Instance->FieldKitchen, DrySite(BasePosition(Side::kFinnish, base), {-20, 19}, {-20, 19}));
  }
}

void BattleBuilder::SpawnArtillery(Side side) {
  const BuildManager& kinds = *BuildManager::Instance;
  for (int guns = GameManager::Instance->SandboxArtillery(side); guns > 0; --guns) {
    // The second draw is made only when the first fails, so half the guns go to the rear base and
    // a quarter to each of the others.
    const Base base = random::Chance(0.5f) ? kRearBase : random::Chance(0.5f) ? kMainBase : kSecondBase;
    // The range reaches 60 m towards the enemy and about 40 m away from him: south for the Finnish
    // side, north for the Soviet.
    const Vec3 site = DrySite(BasePosition(side, base), {-40, 39}, BySide(side, Span{-60, 39}, Span{-40, 59}));
    const Template* gun = side == Side::kFinnish ? RollFinnishGun()
                          : random::Chance(0.5f) ? kinds.HeavyHowitzer203mm
                                                 : kinds.M1909_122mmHowitzerRUS;
    SpawnCrew(side, Place(gun, site, BySide(side, Span{150, 209}, Span{-30, 29})));
  }
}

void BattleBuilder::SpawnTanks(Side side) {
  for (int tanks = GameManager::Instance->SandboxTanks(side); tanks > 0; --tanks) {
    const Vec3 site = VehicleSite(side, random::Chance(0.5f) ? kMainBase : kSecondBase);
    // RollTank may give null, and then the side ends up with fewer tanks than its count.
    if (const Template* tank = RollTank(side)) Place(tank, site);
  }
}

void BattleBuilder::SpawnVehicles(Side side) {
  const BuildManager& kinds = *BuildManager::Instance;
  for (int vehicles = GameManager::Instance->SandboxVehicles(side); vehicles > 0; --vehicles) {
    // Four in ten go to the main base, and the other six split evenly, three to each of the rest.
    const Vec3 site = VehicleSite(side, random::Chance(0.4f)   ? kMainBase
                                        : random::Chance(0.5f) ? kSecondBase
                                                               : kRearBase);
    Place(random::Chance(0.6f) ? BySide(side, kinds.SdKfz251C, kinds.BM13RocketArtillery) : kinds.Truck(side), site);
  }
}

void BattleBuilder::SpawnAirplanes(Side side) {
  for (int airplanes = GameManager::Instance->SandboxAirplanes(side); airplanes > 0; --airplanes) {
    // The range runs about 120 m behind the base but only 40 m in front, the reverse of
    // VehicleSite.
    const Vec3 site = DrySite(BasePosition(side, kRearBase), {-80, 79}, BySide(side, Span{-40, 119}, Span{-120, 39}));
    const Template* airplane = side != Side::kFinnish ? RollSovietAirplane()
                               : random::Chance(0.9f) ? BuildManager::Instance->FokkerXXI
                                                      : AirplaneManager::Instance->TupolevSB2FIN;
    Place(airplane, site, BySide(side, Span{150, 209}, Span{0, 29}));
  }
}

void BattleBuilder::SpawnCrew(Side side, const Object& gun) const {
  for (int men = 0; men < 2; ++men) {
    // The offset follows the map's axes, not the gun's heading: Finnish crews stand 1 to 3 m to
    // its north, Soviet ones up to 4 m to its south.
    const Vec3 offset{Span{-2, 1}.Draw(), 0, BySide(side, Span{1, 3}, Span{-4, 0}).Draw()};
    const Vec3 spot = gun.Position() + offset;
    Object& man = Spawn(SoldierManager::Instance->ArtilleristPrefab(side), AboveGround(spot));
    if (const Ref<SoldierMotor> body = man.Get<SoldierMotor>()) body->Sector = sectors::kSandbox;
  }
}

void BattleBuilder::MovePlayer() {
  const bool pilot = GameManager::Instance->ArmyBranchType == ArmyBranch::kAirForce;
  Object& player = PlayerMotor::Instance->Self();
  // Pilots start at the rear base, where SpawnAirplanes puts the airplanes, and others at the main
  // base.
  const Vec3 spot = AboveGround(BasePosition(PlayerSide(), pilot ? kRearBase : kMainBase) + Vec3(10, 0, 10));
  player.SetPosition(NearestStandingRoom(spot, &player));
  // The horse comes second because its place, 3 m ahead, is measured from where the player ends
  // up.
  if (const Ref<Object> horse = HorseManager::Instance->CavalryHorse) {
    horse->SetPosition(OnGround(player.Position() + player.Forward() * 3.0f));
  }
}

// Draws once and does not look for dry ground: where the ground lies at -2, the site keeps its x
// and z and is set at height 1.
Vec3 BattleBuilder::DrySite(Vec3 anchor, Span x, Span z) const {
  const Vec3 site = GroundAt(anchor + Vec3{x.Draw(), 0, z.Draw()});
  return AtHeight(site, std::max(site.y, kLowestSite));
}

// Draws up to 40 sites and stops at the first whose surroundings are dry. Failing that, it keeps
// the least wet one.
Vec3 BattleBuilder::BaseSite(Span x, Span z) const {
  constexpr int kTries = 40;
  constexpr float kReach = 22;  // of the bunkers, in both directions, from the flag
  // How deep under water the flag and the ground around it lie, 0 where all is dry. The flag counts as much as the
  // ring of eight points around it.
  const auto wetness = [this](Vec3 centre) {
    // A flag at height 0.1 counts 8 * 0.2 = 1.6, and a ring point at -0.7 adds 1.0, which makes
    // 2.6.
    float wet = 8 * std::max(kDryGround - centre.y, 0.0f);
    for (int step = 0; step < 8; ++step) {
      // Odd steps point diagonally, so their reach is stretched to about 31.1 m to meet the
      // corners of the square: 22 m along x and 22 m along z.
      const Vec3 way = Rotate(FromHeading(step * 45.0f), kForward) *
                       (step % 2 == 0 ? kReach : kReach * std::numbers::sqrt2_v<float>);
      wet += std::max(kDryGround - GroundAt(centre + way).y, 0.0f);
    }
    return wet;
  };
  Vec3 site = GroundAt({x.Draw(), 0, z.Draw()});
  float wet = wetness(site);
  for (int tries = 1; tries < kTries && wet > 0; ++tries) {
    const Vec3 other = GroundAt({x.Draw(), 0, z.Draw()});
    // Only a strictly drier site replaces the one held.
    if (const float other_wet = wetness(other); other_wet < wet) {
      site = other;
      wet = other_wet;
    }
  }
  return AtHeight(site, std::max(site.y, kLowestSite));
}

// Mostly on the enemy's side of the base.
Vec3 BattleBuilder::VehicleSite(Side side, Base base) {
  // With a Finnish base at z = 100, a vehicle lands between z = -20 and z = 139.
  return DrySite(BasePosition(side, base), {-80, 79}, BySide(side, Span{-120, 39}, Span{-40, 119}));
}

}  // namespace motti
