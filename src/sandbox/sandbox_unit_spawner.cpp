#include "sandbox/sandbox_unit_spawner.h"

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "common/sectors.h"
#include "platform/physics/physics.h"
#include "platform/terrain/terrain.h"
#include "player/horse_manager.h"
#include "player/hospital_manager.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

constexpr float kLowestSite = 1;  // keeps things out of the water
constexpr int kMainBase = 0;
constexpr int kRearBase = 2;

// Both ends included.
struct Span {
  int First;
  int Last;
  float Draw() const { return random::Int(First, Last + 1); }
};

struct BaseSite {
  Side Holder;
  const char* Name;
  Span X;
  Span Z;
};

constexpr BaseSite kBaseSites[] = {
    {Side::kFinnish, "Base NW", {-300, -31}, {100, 249}},  {Side::kFinnish, "Base N.E.", {30, 299}, {100, 249}},
    {Side::kFinnish, "Base N.", {-100, 99}, {280, 349}},   {Side::kSoviet, "Base S.W.", {-300, -31}, {-249, -100}},
    {Side::kSoviet, "Base S.E.", {30, 299}, {-249, -100}}, {Side::kSoviet, "Base S.", {-100, 99}, {-349, -280}},
};

}  // namespace

void SandboxUnitSpawner::Started() {
  SpawnBases();
  CallAfter<&SandboxUnitSpawner::MovePlayer>(0.5f);
}

void SandboxUnitSpawner::SpawnBases() {
  for (const auto& [side, name, across, along] : kBaseSites) {
    const float x = across.Draw();
    const float z = along.Draw();
    Object& base = Spawn(BySide(side, StrongholdFinlandPrefab, StrongholdSovietPrefab),
                         {x, std::max(GroundAt(x, z), kLowestSite), z});
    StrongpointControl& stronghold = *base.Get<StrongpointControl>();
    stronghold.SectorNr = sectors::kSandbox;
    stronghold.StrongholdName = name;
    StrongholdManager::Instance->Strongholds(side, sectors::kSandbox).Add(base);

    constexpr Span kBeside{-8, 7};
    const Ref<Object> hospital =
        HospitalManager::Instance->FieldHospitals(side, sectors::kSandbox)[Bases(side).Count()];
    hospital->SetPosition(base.Position() + Vec3{kBeside.Draw(), 0, kBeside.Draw()});
    Bases(side).Add(base);
  }
}

void SandboxUnitSpawner::MovePlayer() {
  const bool pilot = GameManager::Instance->ArmyBranchType == ArmyBranch::kAirForce;
  const Vec3 base = Bases(PlayerSide())[pilot ? kRearBase : kMainBase]->Position();
  Object& player = PlayerMotor::Instance->Self();
  player.SetPosition(AboveGround(base + Vec3(10, 0, 10)));
  if (const Ref<Object> horse = HorseManager::Instance->CavalryHorse) {
    horse->SetPosition(OnGround(player.Position() + player.Forward() * 3.0f));
  }
}

float SandboxUnitSpawner::GroundAt(float x, float z) const {
  constexpr float kSamplesPerMetre = 0.512f;
  const Vec3 origin = TerrainMain->Origin();
  return origin.y + TerrainMain->SampleHeight(RoundToInt((x - origin.x) * kSamplesPerMetre),
                                              RoundToInt((z - origin.z) * kSamplesPerMetre));
}

}  // namespace motti
