/*
 * Sorts each ship that enters or leaves by who is steering this one. Under its own brain, enemies
 * go to the AI's EnemyShipsNear; under the player, friendly warships go to the manager's
 * ShipsNear, from which ShipsFollow recruits.
 */
#include "naval/ironclad_detect.h"

#include "common/tags.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_manager.h"
#include "naval/ship_ui.h"

namespace motti {

void IroncladDetect::Entered(Object& other) {
  const bool warship = IsWarship(other);
  if ((!warship && !other.HasTag(tags::kMortarBarge)) || !IsAfloat(other)) return;
  const IroncladControl& ship = *other.Get<IroncladControl>();
  const bool friendly = ship.Faction == RefIroncladControl->Faction;
  if (!RefIroncladControl->PlayerSailing) {
    // Only a newly added enemy triggers a fresh choice of target; one that is already listed does
    // not.
    if (!friendly && RefIroncladAI->EnemyShipsNear.AddOnce(other)) RefIroncladAI->TargetSelection();
  } else if (warship && friendly && !(ship.CoalBarge && other.HasTag(tags::kIronclad))) {
    ShipUI::Instance->FlagshipCommandUI->Show();
    IroncladManager::Instance->ShipsNear.AddOnce(other);
  }
}

void IroncladDetect::Left(Object& other) {
  if (!RefIroncladControl->PlayerSailing || !IsWarship(other)) return;
  if (other.Get<IroncladControl>()->Faction != RefIroncladControl->Faction) return;
  IroncladManager& manager = *IroncladManager::Instance;
  manager.ShipsNear.Remove(other);
  // The panel stays while ships follow, even with none near, since the orders to stay and to
  // charge go to the followers.
  if (manager.ShipsNear.IsEmpty() && manager.ShipsFollowing.IsEmpty()) ShipUI::Instance->FlagshipCommandUI->Hide();
}

}  // namespace motti
