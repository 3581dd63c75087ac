/*
 * Keeps a stronghold's lists of men inside in step with the trigger volume, and has
 * UpdateStrongpoint recount after a change, which may pass the place to the other side. Soldiers
 * are sorted by their tag and told through their brain where they are. The player takes a path of
 * his own, which also settles orders tied to the place and opens or hides its panel. A loop checks
 * his distance as well, since the volume can miss his leaving.
 */
#include "campaign/strongpoint_detect.h"

#include "campaign/camp_manager.h"
#include "campaign/orders_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "common/tags.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/collider.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

// A null stronghold clears both fields, which is how Left uses it.
void TellBrain(Object& man, Ref<Object> stronghold) {
  FootBrain& brain = *man.Get<SoldierMotor>()->Brain();
  brain.StrongholdNear = static_cast<bool>(stronghold);
  brain.Stronghold = stronghold;
}

}  // namespace

void StrongpointDetect::Entered(Object& other) {
  if (other.HasTag(tags::kPlayer)) return PlayerEntered(other);
  StrongpointControl& stronghold = *FromStrongpointControl;
  const Side side = tags::SideOfSoldier(other.GetTag());
  // AddOnce fails for a man already listed, so a repeated entry causes no second count.
  if (side == Side::kNone || !stronghold.SoldiersNear(side).AddOnce(other)) return;
  stronghold.UpdateStrongpoint();
  TellBrain(other, stronghold.Self());
}

void StrongpointDetect::Left(Object& other) {
  if (other.HasTag(tags::kPlayer)) return PlayerLeft(other);
  StrongpointControl& stronghold = *FromStrongpointControl;
  const Side side = tags::SideOfSoldier(other.GetTag());
  // A man whose SoldierCTRL is disabled stays listed when he leaves; UpdateStrongpoint drops him
  // once he is dead or gone.
  if (side == Side::kNone || other.Get<SoldierCTRL>()->Disabled || !stronghold.SoldiersNear(side).Remove(other)) return;
  stronghold.UpdateStrongpoint();
  TellBrain(other, nullptr);
}

void StrongpointDetect::PlayerEntered(Object& player) {
  StrongpointControl& stronghold = *FromStrongpointControl;
  stronghold.SoldiersNear(PlayerSide()).AddOnce(player);
  // Must be true before the loop starts, or WatchPlayer would end at once, and before the recount,
  // where TakeControl uses it to decide whether the player earns the reward.
  stronghold.PlayerNear = true;
  RestartLoop<&StrongpointDetect::WatchPlayer>();

  OrdersManager& orders = *OrdersManager::Instance;
  const Ref<Object> here = stronghold.Self();
  if (orders.OrderType == OrderKind::kDefend && orders.OrderMarkedStronghold == here) orders.AtDefendStronghold = true;
  if (orders.TransferStronghold == here) {
    if (orders.OrderType == OrderKind::kTransferNewSector) orders.TransferOrderNewSectorComplete();
    if (orders.OrderType == OrderKind::kTransferSameSector) orders.TransferOrderSameSectorComplete();
  }

  LastEntered() = here;
  GameMainUI& hud = *GameMainUI::Instance;
  if (!hud.FormationUI->IsShown()) {
    Panel().Show();
    // A place that nobody holds does not offer the button either, as it is not the enemy's.
    if (!stronghold.CampType) hud.SetArmyTargetButton->SetShown(stronghold.Faction == EnemyOf(PlayerSide()));
  }
  stronghold.UpdateStrongpoint();
}

// Reached from Left and from WatchPlayer, and bears being called twice for one exit: the second
// time there is nothing to remove.
void StrongpointDetect::PlayerLeft(Object& player) {
  StrongpointControl& stronghold = *FromStrongpointControl;
  // He may have turned traitor since he came in.
  for (const Side side : kBothSides) stronghold.SoldiersNear(side).Remove(player);
  stronghold.PlayerNear = false;
  OrdersManager& orders = *OrdersManager::Instance;
  if (orders.OrderMarkedStronghold == stronghold.Self()) orders.AtDefendStronghold = false;
  // A transfer can put him into the next stronghold before this one has missed him.
  if (LastEntered() == stronghold.Self()) Panel().Hide();
  stronghold.UpdateStrongpoint();
}

// At the controls of a vehicle he has no collider, and so leaves without a word from the volume.
Loop StrongpointDetect::WatchPlayer() {
  constexpr float kMargin = 3;  // metres: his collider still touches the volume when his feet are outside
  // With a radius of 20 he counts as gone beyond 23.
  const float reach = Self().Get<Trigger>()->GetShape().Radius + kMargin;
  while (FromStrongpointControl->PlayerNear) {
    Object& player = PlayerMotor::Instance->Self();
    if (Distance(player.Position(), Position()) > reach) PlayerLeft(player);
    co_await Seconds(1);
  }
}

// Returns a reference because PlayerEntered writes through it. Camps and strongholds are
// remembered apart, so a visit to a camp leaves ActiveStronghold as it was.
Ref<Object>& StrongpointDetect::LastEntered() const {
  return FromStrongpointControl->CampType ? CampManager::Instance->ActiveCamp
                                          : StrongholdManager::Instance->ActiveStronghold;
}

Object& StrongpointDetect::Panel() const {
  return *(FromStrongpointControl->CampType ? GameMainUI::Instance->CampUI : GameMainUI::Instance->FortUI);
}

}  // namespace motti
