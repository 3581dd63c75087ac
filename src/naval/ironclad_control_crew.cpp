// Switching a warship's crew between soldiers and mere figures, and landing its marines.
#include "naval/ironclad_control.h"

#include "campaign/stronghold_manager.h"
#include "common/sectors.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "shell/game_manager.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr float kLandingRange = 400;  // from the stronghold that they attack
constexpr float kLandingReloadTime = 60;

// Switches thought, detection and physics together, since a passive figure must ride the hull
// without pushing it or fighting.
void SetFigureActive(SoldierMotor& man, bool active) {
  man.SetEnabled(active);
  man.HumanAnimator->SetEnabled(active);
  man.Brain()->SetEnabled(active);
  man.Brain()->SoldierDetect->SetShown(active);
  man.HumanRigidBody->SetKinematic(!active);
  if (active) {
    man.HumanRigidBody->WakeUp();
  } else {
    man.HumanRigidBody->Sleep();
  }
  man.Self().Get<Collider>()->SetEnabled(active);
}

}  // namespace

bool IroncladControl::HasOpenDeck() const {
  return ShipType == ShipKind::kSteamerGunboat || ShipType == ShipKind::kMortarSchooner || IsSmallBoat();
}

void IroncladControl::CrewKinematic() { SetCrewActive(false); }

void IroncladControl::CrewNonKinematic() { SetCrewActive(true); }

void IroncladControl::SetCrewActive(bool active) {
  for (const Ref<Object>& figure : Crew) {
    const Ref<SoldierMotor> man = figure ? figure->Get<SoldierMotor>() : nullptr;
    // Crew may hold men who are dead or gone; they are passed over, or else a corpse would be
    // switched on again.
    if (!man || man->Dead) continue;
    if (HasOpenDeck()) {
      SetFigureActive(*man, active);
    } else {
      figure->SetShown(active);
    }
    // His post has moved with the ship.
    if (active) man->Brain()->ArtilleristOperate();
  }
}

void IroncladControl::TerrainCollision() {
  if (Marines > 0 && WarManager::Instance->ActiveSector == sectors::kSandbox) SpawnMarinesChance();
}

// Runs when the ship touches the shore with marines aboard, and lands them only from a Soviet ship
// within 400 of the first Finnish stronghold in the list.
void IroncladControl::SpawnMarinesChance() {
  const auto& objectives = StrongholdManager::Instance->Strongholds(Side::kFinnish, sectors::kSandbox);
  if (Faction != Side::kSoviet || objectives.IsEmpty()) return;
  if (Distance(objectives[0]->Position(), Position()) >= kLandingRange) return;
  // Landing takes the front battery out of action for 60 seconds.
  StartReload(BatterySide::kFront, kLandingReloadTime);
  // Under a Soviet player half of them land: 12 marines give a party of 6. Otherwise all 12 do.
  const int party = PlayerSide() == Side::kSoviet ? RoundToInt(static_cast<float>(Marines) * 0.5f) : Marines;
  // The party appears 34 ahead of the ship's position and 4 up, then each man is scattered and set
  // above the ground.
  const Vec3 beach = Position() + Self().Forward() * 34.0f + kUp * 4.0f;
  for (int i = 0; i < party; ++i) {
    const Vec3 place = AboveGround(beach + random::Offset({6, 0, 3}), 0.5f);
    Spawn(SoldierManager::Instance->SovietSoldierPrefab, place).Get<SoldierMotor>()->Sector = sectors::kSandbox;
  }
  // Even after half a landing none are left, so TerrainCollision cannot start a second one.
  Marines = 0;
}

}  // namespace motti
