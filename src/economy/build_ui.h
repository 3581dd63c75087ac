// The hammer's controls: opens and closes the build menus, takes the player's choice, builds it, and digs.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BuildUI final : public Singleton<BuildUI> {
 public:
  void BuildDefenseTypeButtonClick();
  void BuildUnitsTypeButtonClick();
  void BuildBackButtonClick();
  // Chooses button 1 to 32 of the build table. A menu's buttons call their builder's SetBuildPrefab.
  void BuildButtonClick(int button);

  // Builds whatever was chosen last, in a menu or in the build table.
  void BuildChoice();
  // Builds the chosen entry of the menu that was used last.
  void BuildMainButtonClick();
  void DigButtonClick();

  // The three menus.
  Ref<Object> BuildDefenseUI;
  Ref<Object> BuildGERUI;
  Ref<Object> BuildRUSUI;
};

}  // namespace motti
