// The buttons that give orders to the squad and to formations.
#include "campaign/strategy_manager.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_sounds.h"
#include "platform/ui/widgets.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

// Passes the player's orders to the soldiers and the formations together, then plays the matching
// call for his side. The follow order enables the stay, charge and formation buttons, and staying
// or charging disables them, so a new follow order has to come before the next of those. Column
// and line swap their two buttons, so that the shape not in use is on offer.
void CallOut(const Clip* (*order)(Side)) { SoundSources2D::Instance->PlaySound(order(PlayerSide())); }

void Bugle(const Clip* call) { SoundSources2D::Instance->PlayBugleSound(call, 0.25f); }

// They stay out of use until the next call to follow.
void DisableOrders(const GameMainUI& hud) {
  for (const Ref<Button>& button : {hud.StayButton, hud.ChargeButton, hud.CommandFormationButton}) button->Disable();
}

}  // namespace

void GameMainUI::SoldiersNearFollowButtonClick() {
  StayButton->Enable();
  ChargeButton->Enable();
  // At rank 1 the formation button is left as it is; from rank 2 it is enabled.
  if (SkillManager::Instance->Rank > 1) CommandFormationButton->Enable();
  SoldierManager::Instance->SoldiersNearFollowCommand();
  FormationManager::Instance->FormationFollow();
  CallOut(soldier_sounds::FollowOrder);
}

void GameMainUI::SoldiersStayButtonClick() {
  DisableOrders(*this);
  SoldierManager::Instance->SoldiersStayCommand();
  FormationManager::Instance->FormationStay();
  CallOut(soldier_sounds::StayOrder);
}

void GameMainUI::SoldiersChargeForward() {
  DisableOrders(*this);
  // The soldiers are told to follow before they are told to charge. The command is called
  // directly, because the follow button's handler would enable the three buttons again and call
  // out the wrong order.
  SoldierManager::Instance->SoldiersNearFollowCommand();
  SoldierManager::Instance->SoldiersChargeForward();
  FormationManager::Instance->FormationChargeForward();
  Bugle(SoundClips::Instance->BugleChargeShort);
  CallOut(soldier_sounds::ChargeOrder);
}

void GameMainUI::SoldiersCutTrees() { SoldierManager::Instance->SoldiersNearCutTreesCommand(); }

void GameMainUI::Formation() {
  FormationManager::Instance->AddSoldiersToFormation();
  FormationButton->Hide();
  FormationCreateButton->Hide();
}

void GameMainUI::BreakFormation() {
  FormationManager::Instance->BreakFormation();
  FormationManager::Instance->UddateFormationButtons();
}

void GameMainUI::FormationColumn() {
  FormationManager::Instance->FormationColoumn();
  FormationColumnButton->Hide();
  FormationLineButton->Show();
  Bugle(SoundClips::Instance->BugleByLeftWheel);
}

void GameMainUI::FormationLine() {
  FormationManager::Instance->FormationLine();
  FormationColumnButton->Show();
  FormationLineButton->Hide();
  Bugle(SoundClips::Instance->BugleByRightWheel);
}

void GameMainUI::FormationClick(int number) {
  FormationManager& formations = *FormationManager::Instance;
  // With two formations, button 2 picks index 1, while button 3 fails the test and leaves the
  // active formation unchanged.
  if (formations.Formations.HasIndex(number - 1)) formations.ActiveFormation = formations.Formations[number - 1];
}

void GameMainUI::CavalryCall() {
  const Ref<Object> bearer = PlayerStats::Instance->FlagBearerNear;
  // Without a flag bearer near, the side keeps the secondary objective it had.
  if (bearer) StrategyManager::Of(PlayerSide())->ObjectiveSecondary = bearer;
}

}  // namespace motti
