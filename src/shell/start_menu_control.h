// Drives the pages of the start menu, writes the player's choices into the game record, and enters the battle.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

enum class ArmyBranch;

class StartMenuControl final : public Singleton<StartMenuControl> {
 public:
  void StartGameButtonClick();
  void ChooseSide(Side side);
  void ChooseBranch(ArmyBranch branch);
  void ConfirmBranch();
  void QuitApplication();

  Ref<Object> MainMenu;
  Ref<Object> LoyaltySelectMenu;
  Ref<Object> ArmyBranchMenu;
  Ref<Object> LoadingIntroScreen;
};

}  // namespace motti
