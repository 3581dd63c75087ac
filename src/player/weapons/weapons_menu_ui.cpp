/*
 * A call while the menu is open does not extend its 1.75 seconds.
 */
#include "player/weapons/weapons_menu_ui.h"

namespace motti {

void WeaponsMenuUI::WeaponsMenuOpen() {
  if (WeaponsMenu->IsShown()) return;
  WeaponsMenu->Show();
  CallAfter<&WeaponsMenuUI::WeaponsMenuClose>(1.75f);
}

}  // namespace motti
