/*
 * Compares the ships of both sides still afloat near a dock, and from that sets the control
 * factor, the flag and the blockade. Blockaded remembers the last outcome, so the messages and the
 * entry in NavyManager change only when the dock changes hands.
 */
#include "naval/naval_stronghold_control.h"

#include "naval/ironclad_control.h"
#include "naval/navy_manager.h"
#include "shell/quick_text_ui.h"

namespace motti {

void NavalStrongholdControl::UpdateStrongpoint() {
  // Lost ships are dropped before the count, or they would go on holding the dock.
  for (const Side side : kBothSides) ShipsNear(side).RemoveIf([](Ref<Object> ship) { return !IsAfloat(ship); });
  const int finnish = ConfederateShipsNear.Count();
  const int soviet = UnionShipsNear.Count();
  if (finnish == 0 && soviet == 0) {
    ConfederateControlFactor = 0.5f;
    // With nobody near, the flag and any blockade stay as they were.
    return;
  }
  const int ratio = soviet == 0 ? 1 : finnish / soviet;
  ConfederateControlFactor = static_cast<float>(ratio);

  // Equal numbers count the same way as a Finnish majority.
  const bool held = Faction == SideOf(soviet > finnish);
  ShowFlag(held ? Faction : Side::kNone);
  if (held && Blockaded) BlockadeLifted();
  if (!held && !Blockaded) DockBlackade();
}

void NavalStrongholdControl::ShowFlag(Side side) {
  ConfederateFlag->SetShown(side == Side::kFinnish);
  UnionFlag->SetShown(side == Side::kSoviet);
  NeutralFlag->SetShown(side == Side::kNone);
}

void NavalStrongholdControl::DockBlackade() {
  Blockaded = true;
  QuickTextUI::Instance->SetText("Dock Blockade!");
  NavyManager::Instance->DockBlocked(Faction) = Self();
}

void NavalStrongholdControl::BlockadeLifted() {
  Blockaded = false;
  QuickTextUI::Instance->SetText("Blockade is lifted!");
  Ref<Object>& blocked = NavyManager::Instance->DockBlocked(Faction);
  // Cleared only if the entry still names this dock, so that another dock's blockade is not wiped
  // out.
  if (blocked == Self()) blocked = nullptr;
}

}  // namespace motti
