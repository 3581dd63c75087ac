/*
 * Fits the general firing cycle to field guns, howitzers, anti-aircraft guns and rocket launchers.
 * A round first renews the bonus on the waiting time, then fires at an active mark or else looks
 * for targets. The kind of gun decides how a target is picked, how the barrel is laid and whether
 * one shot, a burst or a salvo follows. The laying leaves BarrelElevation behind for the shot, so
 * it has to come first.
 */
#include "artillery/guns/cannon_ai.h"

#include "artillery/artillery_manager.h"
#include "artillery/guns/cannon_control.h"
#include "campaign/radio_manager.h"
#include "shell/game_manager.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

constexpr int kSalvoSize = 6;
constexpr float kSalvoInterval = 0.6f;
constexpr float kBurstInterval = 0.5f;
constexpr int kBurstSize = 4;

struct Reload {
  float Min;
  float Max;
};

Reload PlayerReloadOf(CannonKind kind, bool trained) {
  switch (kind) {
    case CannonKind::kMediumHowitzer:
      return trained ? Reload{4, 6} : Reload{6, 8};
    case CannonKind::kLightAntiAircraft:
      return {1, 1};
    case CannonKind::kHeavyAntiAircraft:
      return {3, 4};
    case CannonKind::kRocketLauncher:
      return trained ? Reload{8, 10} : Reload{2, 10};
    default:
      return trained ? Reload{6, 8} : Reload{8, 10};
  }
}

}  // namespace

void CannonAI::Started() {
  FireControl::Started();
  const bool trained = GameManager::Instance->ArmyBranchType == ArmyBranch::kArtillery;
  const Reload reload = PlayerReloadOf(FromCannonControl->CannonType, trained);
  ReloadMin = reload.Min;
  ReloadMax = reload.Max;
}

AimedWeapon& CannonAI::Weapon() const { return *FromCannonControl; }

// A bonus of 6 turns the usual 14 to 16 seconds into 8 to 10, and one of -12 into 26 to 28. The
// wait is drawn before BeginRound renews the bonus, so a new order counts from the following wait.
float CannonAI::RoundWait() const { return FireControl::RoundWait() - ReloadTimeBonusAI; }

float CannonAI::WaitBonus() const {
  // Orders go before the kind of gun, and saving before fast fire. Under fast fire a heavy
  // anti-aircraft gun therefore gets 6 instead of its usual 10.
  if (RadioManager::Instance->SavingAmmo) return -6;
  if (RadioManager::Instance->FastFire) return 6;
  switch (FromCannonControl->CannonType) {
    case CannonKind::kHeavyAntiAircraft:
      return 10;
    case CannonKind::kLightAntiAircraft:
      return 6;
    case CannonKind::kRocketLauncher:
      return -12;
    default:
      return 0;
  }
}

// Only the Finnish field guns heed their officers' mark.
void CannonAI::BeginRound() {
  const Side side = FromCannonControl->Faction;
  // Renewed before the crew is checked, so it stays current while the player holds the gun.
  if (side == PlayerSide()) ReloadTimeBonusAI = WaitBonus();
  if (!FromCannonControl->IsLeftToCrew()) return;

  const ArtilleryManager& artillery = *ArtilleryManager::Instance;
  if (side == PlayerSide() && artillery.PlayerMarkPosActive) {
    FireAtMark(artillery.PlayerMarkPos);
  } else if (side == Side::kFinnish && artillery.MarkPosActiveFIN) {
    FireAtMark(artillery.MarkPosFIN);
  } else {
    DetectTargets();
  }
}

void CannonAI::PickTarget() {
  Targets.RemoveMissing();
  // FireAtMark leaves the mark as the only target; unless it is removed, the crew would go on
  // shelling the spot after the mark has expired.
  Targets.Remove(TargetMarkPos);
  if (Targets.IsEmpty()) {
    // Stops TargetAnalysis from engaging the target of an earlier round.
    TargetMain = nullptr;
  } else if (FromCannonControl->IsAntiAircraft()) {
    // NoteKind knows no airplanes, so PickNearest would drop them all as invalid.
    PickAtRandom();
  } else {
    FireControl::PickTarget();
  }
}

bool CannonAI::NoteKind(Object& target, bool dead_too) {
  if (FireControl::NoteKind(target, dead_too)) return true;
  const Ref<TankControl> tank = target.GetInParents<TankControl>();
  if (!tank || (tank->Destroyed && !dead_too)) return false;
  TargetTankControl = tank;
  return true;
}

bool CannonAI::HasValidKind() const {
  return FireControl::HasValidKind() || (TargetTankControl && !TargetTankControl->Destroyed);
}

bool CannonAI::IsWorthAShot(Object& target) const {
  const Ref<TankControl> tank = target.GetInParents<TankControl>();
  return FireControl::IsWorthAShot(target) || (tank && !tank->Destroyed);
}

void CannonAI::Engage() {
  if (FromCannonControl->IsAntiAircraft()) {
    // Goes round HasValidKind as well, which would refuse an airplane.
    AttackAirplane();
    FromCannonControl->Aim();
  } else {
    FireControl::Engage();
  }
}

// The light gun lays itself afresh before each shot of its burst.
void CannonAI::AttackAirplane() {
  LayAndFire(kBurstInterval);
  if (FromCannonControl->CannonType != CannonKind::kLightAntiAircraft) return;
  for (int shot = 2; shot <= kBurstSize; ++shot) {
    // Shots fall at 0.5, 1, 1.5 and 2 seconds. For the second the gun turns at 0.75 and the barrel
    // is laid at 0.8, so each laying starts from the new heading.
    const float due = static_cast<float>(shot) * kBurstInterval;
    FromCannonControl->CallAfter<&AimedWeapon::Aim>(due - 0.25f);
    CallAfter<&CannonAI::AdjustBarrelElevation>(due - 0.2f);
    CallAfter<&CannonAI::FireCannon>(due);
  }
}

void CannonAI::AdjustBarrelElevation() {
  // The target may have vanished since this call was scheduled.
  if (!TargetMain) return;
  ReckonElevation();
  const CannonKind kind = FromCannonControl->CannonType;
  Object& barrel = *FromCannonControl->BarrelObject;
  if (FromCannonControl->IsAntiAircraft()) {
    barrel.Face(TargetMain->Position() + TargetMain->Up() * random::Float(0, 12));
    // Keeps only the pitch that Face found, give or take 2 degrees, and clears the sideways turn,
    // which is left to the gun as a whole.
    barrel.SetLocalAngles({barrel.LocalAngles().x + random::Float(-2, 2), 0, 0});
  } else if (kind == CannonKind::kRocketLauncher) {
    // On level ground at 300 metres this gives 7.2 to 10.2 degrees up. BarrelElevation plays no
    // part in it.
    const float pitch = HeightDif * 0.2f - TargetDistance * random::Float(0.024f, 0.034f);
    barrel.SetLocalAngles({pitch, random::Float(-1.8f, 1.8f), 0});
  } else {
    LayBarrel(kind == CannonKind::kLightHowitzer ? 2 : 1.8f);
  }
}

void CannonAI::FireCannon() {
  if (FromCannonControl->CannonType == CannonKind::kRocketLauncher) {
    // Drawn once for the whole salvo, so its six rockets share the outcome. The first leaves at
    // once and the others follow 0.6 seconds apart, the last after 3 seconds.
    UsingSmokeAmmo = random::Chance(0.2f);
    RocketLaunch();
    for (int i = 1; i < kSalvoSize; ++i) CallAfter<&CannonAI::RocketLaunch>(static_cast<float>(i) * kSalvoInterval);
    return;
  }
  FromCannonControl->PlayReport();
  const float for_range = TargetDistance * 0.004f * random::Float(0.9f, 1.1f);
  // At 300 metres the first part is 1.2, give or take a tenth. A barrel 1.5 degrees up adds 0.3,
  // with a ceiling of 3; one that points down adds nothing.
  const float for_arc = Clamp(BarrelElevation * -0.2f, 0, TargetDistance * 0.01f);
  FromCannonControl->FireShot(for_range + for_arc);
}

void CannonAI::RocketLaunch() { FromCannonControl->FireRocket(); }

}  // namespace motti
