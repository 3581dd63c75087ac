#include "artillery/guns/gun_42_pounder_ai.h"

#include "artillery/artillery_manager.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "infantry/soldier_motor.h"
#include "naval/ironclad_control.h"
#include "platform/physics/collider.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

constexpr float kRangePerMetreOfHeight = 4;
constexpr float kFuseTime = 16;
// Its shell leaves at 174 m/s, not the field shell's 198, and so needs a steeper barrel: laid by the field gun's law
// it would fall 30 % short of every target and mark.
constexpr FireControl::Ballistics kHeavyShell{
    .PointBlank = 136, .MinDegreesPerMetre = 0.014f, .MaxDegreesPerMetre = 0.0172f};

}  // namespace

void Gun42PounderAI::Started() {
  FireControl::Started();
  ReloadMin = 10;
  ReloadMax = 12;
  FireRangeByHeightSet();
}

// The detector reaches from 20 m behind the gun to its range ahead.
void Gun42PounderAI::FireRangeByHeightSet() {
  FireRangeEffectiveMax = FireRangeDefault + kRangePerMetreOfHeight * Position().y;
  const float half = FireRangeEffectiveMax / 2;
  DetectCol->SetShape(Shape::Sphere(half + 10, {0, 0, half - 10}));
}

AimedWeapon& Gun42PounderAI::Weapon() const { return *FromGun42PounderControl; }

void Gun42PounderAI::BeginRound() {
  if (!Weapon().IsLeftToCrew()) return;
  ArtilleryManager& artillery = *ArtilleryManager::Instance;
  const Side side = Weapon().Faction;
  if (artillery.PlayerMarkPosActive && side != EnemyOf(PlayerSide())) {
    FireAtMark(artillery.PlayerMarkPos);
  } else if (side != Side::kNone && artillery.MarkPosActive(side)) {
    FireAtMark(artillery.MarkPos(side));
  } else if (side != Side::kNone) {
    DetectTargets();
  }
}

// Each time that it finds a nearer target it may take a random one instead. Only soldiers are dropped for range.
void Gun42PounderAI::PickTarget() {
  for (const Ref<Object> candidate : Targets) {
    ForgetGunKinds();
    const bool valid = candidate && NoteKind(*candidate, false);
    const float distance = valid ? DistanceTo(*candidate) : kFarAway;
    if (!valid || (distance > FireRangeEffectiveMax && candidate->Get<SoldierMotor>())) TargetsToRemove.Add(candidate);
    if (distance >= TargetDistance) continue;
    TargetMain = random::Chance(0.5f) ? RandomTarget() : candidate;
    TargetDistance = TargetMain ? DistanceTo(*TargetMain) : distance;
  }
}

bool Gun42PounderAI::NoteKind(Object& target, bool dead_too) {
  if (FireControl::NoteKind(target, dead_too)) return true;
  const Ref<IroncladControl> ship = target.Get<IroncladControl>();
  if (ship) TargetIroncladControl = ship;
  return static_cast<bool>(ship);
}

bool Gun42PounderAI::HasValidKind() const { return IsWorthAShot(*TargetMain); }

bool Gun42PounderAI::IsWorthAShot(Object& target) const {
  return FireControl::IsWorthAShot(target) || TargetIroncladControl;
}

void Gun42PounderAI::AdjustBarrelElevation() {
  ReckonElevation(kHeavyShell);
  LayBarrel(2.5f);
}

void Gun42PounderAI::FireCannon() {
  FromGun42PounderControl->PlayReport();
  FromGun42PounderControl->FireShot(kFuseTime);
}

}  // namespace motti
