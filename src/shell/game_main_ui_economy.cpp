// The HUD's buttons for the stocks, and those of the labourers' and overseers' panels.
#include "economy/fields/field_manager.h"
#include "economy/fields/overseer_manager.h"
#include "economy/fields/slave_manager.h"
#include "economy/res_manager.h"
#include "shell/game_main_ui.h"

namespace motti {

// Opens and closes the stock and overseer pages and hands the other clicks to the managers. The
// click that opens the stock page updates its figures first, while the page is still hidden; the
// one that closes it does not.
void GameMainUI::ResourceButtonClick() {
  if (!ResourcesUI->IsShown()) ResManager::Instance->ResourcesDisplayUpdate();
  ResourcesUI->SetShown(!ResourcesUI->IsShown());
}

void GameMainUI::OverseerButtonClick() { OverseerUI->Show(); }

void GameMainUI::OverseerCoersionButtonClick() {
  OverseerCoercionUI->Show();
  OverseerMainUI->Hide();
}

void GameMainUI::OverseerCoercionButtonClick(int number) {
  // The buttons count from 1 and the levels from 0, so button 3 stores the level with value 2.
  OverseerManager::Instance->CoercionLevel = static_cast<Coercion>(number - 1);
  OverseerCoercionUI->Hide();
  OverseerMainUI->Show();
}

void GameMainUI::BuildFieldButtonClick(int number) {
  // Unlike the coercion level, the crop takes the number unchanged: button 2 is the crop with
  // value 2.
  const auto crop = static_cast<Crop>(number);
  FieldManager& fields = *FieldManager::Instance;
  fields.BuildField(crop);
  fields.FieldsOf(crop).Add(fields.ActiveField);
}

void GameMainUI::StayWorkButtonClick() { SlaveManager::Instance->SlavesStayWork(); }

void GameMainUI::FollowButtonClick() { SlaveManager::Instance->SlaveFollow(); }

}  // namespace motti
