/*
 * Turns clicks into a choice stored in BuildManager, and acts on that choice later. Opening a menu
 * hides the HUD's build controls; going back or choosing from the build table closes the menus and
 * shows them again.
 */
#include "economy/build_ui.h"

#include "economy/build_manager.h"
#include "economy/build_manager_defense.h"
#include "economy/build_manager_ger.h"
#include "economy/build_manager_rus.h"
#include "economy/build_table.h"
#include "platform/ui/widgets.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {

namespace {

void ShowHudControls(bool shown) {
  const GameMainUI& hud = *GameMainUI::Instance;
  hud.BuildButton->Self().SetShown(shown);
  hud.BuildTypeTButton->Self().SetShown(shown);
  hud.ToolButton->SetShown(shown);
  hud.ToolMenuUI->SetShown(shown);
}

}  // namespace

void BuildUI::BuildDefenseTypeButtonClick() {
  BuildDefenseUI->Show();
  ShowHudControls(false);
}

void BuildUI::BuildUnitsTypeButtonClick() {
  BySide(PlayerSide(), BuildGERUI, BuildRUSUI)->Show();
  ShowHudControls(false);
}

// Hides all three menus, so it need not know which one was open.
void BuildUI::BuildBackButtonClick() {
  BuildDefenseUI->Hide();
  BuildGERUI->Hide();
  BuildRUSUI->Hide();
  ShowHudControls(true);
}

void BuildUI::BuildButtonClick(int button) {
  BuildManager& manager = *BuildManager::Instance;
  manager.Dig = button == kDigNumber;
  // Digging leaves the earlier template in place, so Dig has to be looked at as well as
  // ActivePrefab. Button 22 stores the template of row 22 with the number 21.
  if (!manager.Dig) manager.ActivePrefab = BuildRowOf(button).TemplateFor(PlayerSide(), manager);
  manager.ActivePrefabNumber = BuildNumberOf(button);
  BuildBackButtonClick();
}

void BuildUI::BuildChoice() {
  BuildManager& manager = *BuildManager::Instance;
  // A dig or a build table choice goes first; the menu used last builds when there is neither.
  if (manager.Dig || manager.ActivePrefab) {
    manager.Build();
  } else {
    BuildMainButtonClick();
  }
}

void BuildUI::BuildMainButtonClick() {
  switch (BuildManager::Instance->ActiveBuildType) {
    case BuildType::kDefences:
      return BuildManagerDefense::Instance->BuildActivePrefab();
    case BuildType::kFinnishUnits:
      return BuildManagerGER::Instance->BuildActivePrefab();
    case BuildType::kSovietUnits:
      return BuildManagerRUS::Instance->BuildActivePrefab();
  }
}

void BuildUI::DigButtonClick() { BuildManager::DigAhead(); }

}  // namespace motti
