/*
 * Keeps the bunker's list of men, their shelter flags and the player's panel in step with who
 * walks in and out. Only soldiers of the holding side are listed, while the player is sheltered
 * whenever the bunker has a holder.
 */
#include "economy/buildings/bunker_detect.h"

#include "common/tags.h"
#include "economy/buildings/bunker_control.h"
#include "economy/buildings/bunker_manager.h"
#include "economy/buildings/bunker_ui.h"
#include "infantry/soldier_motor.h"
#include "player/player_motor.h"

namespace motti {

void BunkerDetect::Entered(Object& other) {
  BunkerControl& bunker = *RefBunkerControl;
  if (bunker.Faction == Side::kNone) return;
  if (other.HasTag(tags::Soldier(bunker.Faction))) {
    // A man who is already listed is not listed twice, so one removal is enough when he leaves.
    bunker.SoldiersInBunkers.AddOnce(other);
    other.Get<SoldierMotor>()->InBunker = true;
  } else if (other.HasTag(tags::kPlayer)) {
    PlayerMotor::Instance->InBunker = true;
    // This must come before the display is updated, which reads the bunker through ActiveBunker.
    BunkerManager::Instance->ActiveBunker = bunker.Self();
    BunkerUI::Instance->UpdateBunkerDisplay();
    BunkerUI::Instance->BunkerMainUI->Show();
  }
}

void BunkerDetect::Left(Object& other) {
  BunkerControl& bunker = *RefBunkerControl;
  if (bunker.Faction == Side::kNone) return;
  // By the list and not by his tag: the bunker may have changed hands since he came in.
  if (bunker.SoldiersInBunkers.Remove(other)) {
    other.Get<SoldierMotor>()->InBunker = false;
  } else if (other.HasTag(tags::kPlayer)) {
    PlayerMotor::Instance->InBunker = false;
    BunkerManager::Instance->ActiveBunker = nullptr;
    BunkerUI::Instance->BunkerMainUI->Hide();
  }
}

}  // namespace motti
