/*
 * Keeps the lists of soldiers, cavalry, tanks and formations near the player, and shows the order
 * panels that go with them. Entered adds to a list and offers a panel; Left removes and withdraws
 * the panel once nobody is near or following. OfferOrders and WithdrawOrders report whether the
 * panel really changed, so the tank buttons move once per change and not for each man.
 */
#include "player/player_detect_command.h"

#include "common/tags.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_motor.h"
#include "vehicles/tanks/tank_ui.h"

namespace motti {
namespace {

bool IsDriving() { return PlayerMotor::Instance->DrivingTank; }

// Tells whether the panel came up.
bool OfferOrders() {
  FormationManager::Instance->UddateFormationButtons();
  const GameMainUI& hud = *GameMainUI::Instance;
  // The orders panel gives way to the cannon's, which may be absent. The formation buttons are
  // refreshed even then.
  if (hud.SoldierUI->IsShown() || (hud.CannonUI && hud.CannonUI->IsShown())) return false;
  hud.SoldierUI->Show();
  return true;
}

// Tells whether the panel went down.
bool WithdrawOrders() {
  const SoldierManager& squad = *SoldierManager::Instance;
  const GameMainUI& hud = *GameMainUI::Instance;
  // One man still following keeps the panel up, even when the last one near has left.
  if (!hud.SoldierUI->IsShown() || !squad.SoldiersFollowing.IsEmpty() || !squad.SoldiersNear.IsEmpty()) return false;
  hud.SoldierUI->Hide();
  hud.FormationUI->Hide();
  return true;
}

void MeetSoldier(Object& man) {
  SoldierManager::Instance->SoldiersNear.AddOnce(man);
  // OfferOrders stands first because the panel must come up on foot too; the other way round, &&
  // would skip it.
  if (OfferOrders() && IsDriving()) TankUI::Instance->SetTankCommandButtonsHigh();
  // Off the driving seat this stays empty, so the boarding button is offered only from a truck
  // that he drives.
  const Ref<Object> vehicle = IsDriving() ? TankManager::Instance->ActiveTank : nullptr;
  if (vehicle && vehicle->Get<TankControl>()->Type == VehicleKind::kTruck)
    TankUI::Instance->SoldiersEnterVehicleButton->Show();

  const GameMainUI& hud = *GameMainUI::Instance;
  // When the last formation is full, a man without one brings up the create button in place of the
  // join button. A man already in formation changes neither, except that the join button is hidden
  // when there is no room.
  const bool needs_new = FormationManager::Instance->IsLastFull();
  if (needs_new) hud.FormationButton->Hide();
  if (man.Get<SoldierMotor>()->InFormation) return;
  hud.FormationButton->SetShown(!needs_new);
  hud.FormationCreateButton->SetShown(needs_new);
}

void MeetTank(Object& tank) {
  // kTankMove names no side, so the side is checked here, and the tank he drives himself is left
  // out. Both components sit on the tagged object or above it.
  if (tank.GetInParents<TankMotor>()->PlayerDriving || tank.GetInParents<TankAI>()->Faction != PlayerSide()) return;
  // A tank already in the list does not bring the panel up again.
  if (TankManager::Instance->TanksNear.AddOnce(tank)) TankUI::Instance->TankCommandUI->Show();
}

void MeetFormation(Object& formation) {
  FormationManager& formations = *FormationManager::Instance;
  formations.FormationsNear.AddOnce(formation);
  formations.UddateFormationButtons();
  // The formation met last becomes the active one, even when the panel is already up and the rest
  // is skipped.
  formations.ActiveFormation = formation;
  const GameMainUI& hud = *GameMainUI::Instance;
  if (hud.FormationCommandUI->IsShown()) return;
  hud.FormationCommandUI->Show();
  if (PlayerSide() != Side::kFinnish) return;
  hud.CampUI->Hide();
  hud.FortUI->Hide();
}

void LeaveTank(Object& tank) {
  TankManager& tanks = *TankManager::Instance;
  tanks.TanksNear.Remove(tank);
  // Tanks that follow him keep the panel up after the last one near is gone.
  if (tanks.TanksFollowing.IsEmpty() && tanks.TanksNear.IsEmpty()) TankUI::Instance->TankCommandUI->Hide();
}

void LeaveFormation(Object& formation) {
  FormationManager& formations = *FormationManager::Instance;
  formations.FormationsNear.Remove(formation);
  formations.UddateFormationButtons();
  // The exchange clears the active formation and tells whether there was one; if not, the panels
  // are left as they are.
  if (!std::exchange(formations.ActiveFormation, nullptr)) return;
  GameMainUI::Instance->FormationUI->Hide();
  GameMainUI::Instance->FormationCommandUI->Hide();
}

}  // namespace

void PlayerDetectCommand::Entered(Object& other) {
  const Side side = PlayerSide();
  // The soldier, cavalry and formation tags are made for the player's side, so the other side's
  // men match no branch.
  if (other.HasTag(tags::Soldier(side))) {
    MeetSoldier(other);
  } else if (other.HasTag(tags::kTankMove)) {
    // Tanks are gathered only while he drives one, but Left drops them whether he drives or not.
    if (IsDriving()) MeetTank(other);
  } else if (other.HasTag(tags::Cavalry(side))) {
    SoldierManager::Instance->CavalryNear.AddOnce(other);
    OfferOrders();
  } else if (other.HasTag(tags::Formation(side))) {
    MeetFormation(other);
  }
}

void PlayerDetectCommand::Left(Object& other) {
  const Side side = PlayerSide();
  SoldierManager& squad = *SoldierManager::Instance;
  if (other.HasTag(tags::Soldier(side))) {
    squad.SoldiersNear.Remove(other);
    // WithdrawOrders stands first for the same reason as in MeetSoldier: the panel must also go
    // down when he is on foot.
    if (WithdrawOrders() && IsDriving()) TankUI::Instance->SetTankCommandButtonsLow();
  } else if (other.HasTag(tags::kTankMove)) {
    LeaveTank(other);
  } else if (other.HasTag(tags::Cavalry(side))) {
    squad.CavalryNear.Remove(other);
    // WithdrawOrders looks at foot soldiers alone, so the riders are checked here before it is
    // called.
    if (squad.CavalryFollowing.IsEmpty() && squad.CavalryNear.IsEmpty()) WithdrawOrders();
  } else if (other.HasTag(tags::Formation(side))) {
    LeaveFormation(other);
  }
}

}  // namespace motti
