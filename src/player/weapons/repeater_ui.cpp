/*
 * Pairs the repeating rifle's name with a count such as "5 / 16". The count is read from
 * MusketToolControl only when UpdateUI runs, so a change there needs a call here to show.
 */
#include "player/weapons/repeater_ui.h"

#include "platform/ui/widgets.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/side_label.h"
#include "shell/game_manager.h"

namespace motti {

int RepeaterUI::Capacity() { return BySide(PlayerSide(), 7, 16); }

void RepeaterUI::SetRifleText() {
  ShowOwnLabel(*SpencerRepeatingRifle, *HenryRepeatingRifle);
  UpdateUI();
}

void RepeaterUI::UpdateUI() {
  AmmunitionLeft->SetText(fmt::format("{} / {}", MusketToolControl::Instance->RepeaterAmmunition, Capacity()));
}

}  // namespace motti
