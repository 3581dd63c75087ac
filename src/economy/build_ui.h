// The hammer's controls: opens and closes the build menus, builds the chosen entry, digs, and takes the player's
// choice from the build table.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BuildUI final : public Singleton<BuildUI> {
 public:
  void BuildDefenseTypeButtonClick();
  void BuildUnitsTypeButtonClick();
  void BuildBackButtonClick();
  void BuildMainButtonClick();
  void DigButtonClick();
  // Button 1 to 32 of the build table.
  void BuildButtonClick(int button);

  // The three menus.
  Ref<Object> BuildDefenseUI;
  Ref<Object> BuildGERUI;
  Ref<Object> BuildRUSUI;
};

}  // namespace motti
