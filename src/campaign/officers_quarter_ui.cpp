/*
 * One click shows the transfer menu of the player's side and hides the other side's.
 */
#include "campaign/officers_quarter_ui.h"

#include "campaign/transfer_menu_ui.h"
#include "shell/game_manager.h"

namespace motti {

void OfficersQuarterUI::TransferButtonClick() {
  for (const Side side : kBothSides) TransferMenuUI::Instance->MenuOf(side).MainUI->SetShown(side == PlayerSide());
}

}  // namespace motti
