// The generated battlefield, on which every campaign mission and sandbox battle is fought.
#include "campaign/strongpoint_control.h"
#include "common/layers.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "content/aircraft/airplanes.h"
#include "content/campaign/strongholds.h"
#include "content/player/places.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/terrain/ground.h"
#include "platform/physics/physics.h"
#include "platform/terrain/terrain.h"
#include "player/hospital_manager.h"
#include "sandbox/sandbox_unit_spawner.h"
#include "sandbox/sandbox_unit_spawner_500.h"
#include "shell/game_manager.h"
#include "shell/start_manager.h"
#include "shell/war_manager.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {

namespace {

constexpr Vec3 kAloft{0, 40, 0};

// Pitches a camp behind each side's main base, once the builder has chosen where that is.
class CampSites final : public Component {
  void Started() override {
    for (const Side side : kBothSides) {
      const Vec3 base = Self().Get<BattleBuilder>()->Bases(side)[0]->Position();
      const Vec3 site = OnGround(base + Vec3(-70, 0, BySide(side, 110, -110)));
      if (site.y < 1) continue;
      const Object& camp = Spawn(BySide(side, &templates::kCavalryCampFinland, &templates::kCavalryCampSoviet), site);
      StrongpointControl& stronghold = *camp.Get<StrongpointControl>();
      stronghold.SectorNr = sectors::kSandbox;
      stronghold.StrongholdName = side == Side::kFinnish ? "North Camp" : "South Camp";
    }
  }
};

// Rays meet only the trunks, but it is the boughs that hide a man's view.
bool IsUnderTrees(Vec3 spot, float radius) {
  const Ref<Terrain> ground = TerrainAt(spot);
  return ground && !ground->TreesNear(spot, radius).empty();
}

// The builder drops a hospital somewhere in the middle of each base. Its tent stands aside, clear of the flag.
class HospitalTents final : public Component {
  static bool IsClear(const Pose& site) {
    for (int ahead = -10; ahead <= 2; ahead += 2) {
      for (int right = -4; right <= 4; right += 2) {
        const auto below = CastRay(site.ToWorld({right, 30, ahead}), kDown, 60);
        if (!below || !below->Ground || below->Point.y < 0) return false;
      }
    }
    return !IsUnderTrees(site.Position, 7);
  }

  // The nearest open ground round the base, facing the flag.
  static Pose FindRoom(Vec3 base) {
    Pose site;
    for (int distance = 12; distance <= 40; distance += 4) {
      for (int bearing = 90; bearing < 450; bearing += 30) {
        const Quat inwards = FromHeading(bearing + 180);
        site = {OnGround(base - Rotate(inwards, {0, 0, distance})), inwards};
        if (IsClear(site)) return site;
      }
    }
    return site;
  }

  void Started() override {
    for (const Side side : kBothSides) {
      const List<Ref<Object>>& bases = Self().Get<BattleBuilder>()->Bases(side);
      List<Ref<Object>>& hospitals = HospitalManager::Instance->FieldHospitals(side, sectors::kSandbox);
      for (int i = 0; i < std::min(bases.Count(), hospitals.Count()); ++i) {
        const Pose site = FindRoom(bases[i]->Position());
        hospitals[i]->SetPose(site.Position, site.Rotation);
        SpawnUnder(*hospitals[i], &templates::kFieldHospital);
      }
    }
  }
};

// The player waits above any hill until the builder takes him to his base. A saved position means nothing on new
// ground, where it may lie under a hill or inside an enemy base.
class WaitAloft final : public Component {
  void Started() override { Self().SetPosition(kAloft); }
};

// There are no runways here. Both air forces patrol over the middle of the field, and a player who has joined one
// finds a fighter at his rear base.
class AirBases final : public Component {
  void Started() override {
    AirplaneManager& air = *AirplaneManager::Instance;
    for (const Side side : kBothSides) {
      const Vec3 base = Self().Get<BattleBuilder>()->Bases(side).Last()->Position();
      const float heading = BySide(side, 180.0f, 0.0f);
      const auto ahead = [&](Vec3 offset) { return OnGround(base + Rotate(FromHeading(heading), offset)); };
      air.Airfields(side).Add(NewObject("PatrolPoint"));
      air.BomberSpawnLocation(side) = NewObject("BomberSpawn", ahead({-50, 0, 40}), {0, heading, 0});
      if (side != PlayerSide() || GameManager::Instance->ArmyBranchType != ArmyBranch::kAirForce) continue;
      const Vec3 stand = OnGround(base + Vec3(32, 0, BySide(side, -14, 34)));
      Spawn(BySide(side, &templates::kFokkerXXIParked, &templates::kI16Parked), stand, FromHeading(heading));
    }
    // Those that the builder has strewn about, and the player's. A Finnish bomber starts from its spawn only when a
    // Soviet one has crashed.
    bool soviet_bombers = false;
    std::vector<TakeOff> take_offs;
    for (const Ref<AirplaneControl>& airplane : FindAll<AirplaneControl>()) {
      take_offs.push_back({airplane->Position(), airplane->Self().Heading()});
      soviet_bombers |= airplane->AirplaneType == AirplaneKind::kSovietBomber;
    }
    const Object& bombers = *air.BomberSpawnLocation(Side::kFinnish);
    if (soviet_bombers) take_offs.push_back({bombers.Position(), bombers.Heading()});
    ClearTakeOffRuns(take_offs);
  }
};

// The builder strews houses and camps over the very spot where it then puts the player. He steps out from under them.
class FindsElbowRoom final : public Component {
  static bool IsOpen(Vec3 spot) {
    if (IsUnderTrees(spot, 4)) return false;
    return std::ranges::all_of(std::array{kZero, kRight, -kRight, kForward, -kForward}, [=](const Vec3& way) {
      const Vec3 ground = OnGround(spot + way * 2.0f);
      const auto hit = CastRay(ground + kUp * 20.0f, -kUp, 19.5f, LayerSet::All().Without({layers::kPlayer}));
      return !hit || tags::SideOfSoldier(hit->Other->GetTag()) != Side::kNone;
    });
  }

  void Started() override { CallAfter<&FindsElbowRoom::StepAside>(0.55f); }

  void StepAside() {
    if (IsOpen(Position())) return;
    for (int turn = 4; turn < 40; ++turn) {
      const Vec3 spot = Position() + Rotate(FromHeading(turn * 137.5f), kForward * (turn * 0.8f));
      if (IsOpen(spot)) return Self().SetPosition(OnGround(spot));
    }
  }
};

template <class Builder>
void BuildGeneratedBattle() {
  const Battle battle = BeginBattle();
  WarManager::Instance->ActiveSector = sectors::kSandbox;
  AddSector(sectors::kSandbox, {0, 0}, {6000, 6000});
  AddBattleArea({0, 0}, {1800, 1800});
  Terrain& master = AddGeneratedField();

  StartManager::Instance->UserPlayerSceneLoc = true;
  battle.Player.SetPose(kAloft, FromHeading(PlayerSide() == Side::kFinnish ? 180 : 0));
  battle.Player.Add<WaitAloft>();
  for (const Side side : kBothSides) {
    for (int base = 0; base < 3; ++base) {
      HospitalManager::Instance->FieldHospitals(side, sectors::kSandbox).Add(NewObject("HospitalSite"));
    }
  }

  BattleBuilder& builder = NewObject("Builder").Add<Builder>();
  builder.TerrainMain = master;
  builder.StrongholdFinlandPrefab = &templates::kStrongholdFinland;
  builder.StrongholdSovietPrefab = &templates::kStrongholdSoviet;
  builder.Self().Add<CampSites>();
  builder.Self().Add<AirBases>();
  builder.Self().Add<HospitalTents>();
  battle.Player.Add<FindsElbowRoom>();
}

}  // namespace

void BuildSandboxMain() { BuildGeneratedBattle<SandboxUnitSpawner>(); }

void BuildSandboxOld() { BuildGeneratedBattle<SandboxUnitSpawner500>(); }

}  // namespace motti
