#include "shell/start_menu_control.h"

#include "shell/game_manager.h"
#include "shell/load_manager.h"

namespace motti {

void StartMenuControl::StartGameButtonClick() {
  LoadManager::Instance->LoadingGame = false;
  MainMenu->Hide();
  LoyaltySelectMenu->Show();
}

void StartMenuControl::ChooseSide(Side side) {
  GameManager::Instance->UnionFaction = side == Side::kSoviet;
  GameManager::Instance->CheckUnlockedSectors();
  LoyaltySelectMenu->Hide();
  ArmyBranchMenu->Show();
}

void StartMenuControl::ChooseBranch(ArmyBranch branch) { GameManager::Instance->ArmyBranchType = branch; }

void StartMenuControl::ConfirmBranch() {
  if (GameManager::Instance->ArmyBranchType == ArmyBranch::kUnset) ChooseBranch(ArmyBranch::kInfantry);
  ArmyBranchMenu->Hide();
  LoadingIntroScreen->Show();
  LoadScene("SandboxMain");
}

void StartMenuControl::QuitApplication() { World::Current().Quit(); }

}  // namespace motti
