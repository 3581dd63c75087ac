/*
 * Holds a menu's templates and costs in parallel lists and connects them to the build manager.
 * Choosing an entry stores its number there and closes the menus; building later reads that number
 * back, checks it, pays and then places the object.
 */
#include "economy/menu_builder.h"

#include "economy/build_manager.h"
#include "economy/build_ui.h"
#include "economy/res_manager.h"
#include "shell/quick_text_ui.h"

namespace motti {

// Each call must extend the six lists together, or the prices would shift against the templates.
// Meat has no list, so a price in meat is not kept.
void MenuBuilder::AddEntry(const Template* prefab, const Price& price) {
  PrefabList.Add(prefab);
  BuildCostIron.Add(price.Iron);
  BuildCostWood.Add(price.Wood);
  BuildCostStone.Add(price.Stone);
  BuildCostOil.Add(price.Oil);
  BuildCostCloth.Add(price.Cotton);
}

// Entry 1 is index 0. A null template counts as no entry.
bool MenuBuilder::HasEntry(int number) const { return PrefabList.HasIndex(number - 1) && PrefabList[number - 1]; }

// The number must have passed HasEntry, because the indices are not checked here.
Price MenuBuilder::PriceOf(int number) const {
  const int index = number - 1;
  return {.Iron = BuildCostIron[index],
          .Wood = BuildCostWood[index],
          .Stone = BuildCostStone[index],
          .Oil = BuildCostOil[index],
          .Cotton = BuildCostCloth[index]};
}

void MenuBuilder::SetBuildPrefab(int buildnr) const {
  BuildManager& manager = *BuildManager::Instance;
  manager.ActiveBuildType = type_;
  manager.ActivePrefabNumber = buildnr;
  // The number no longer means a row of the build table.
  manager.ActivePrefab = nullptr;
  manager.Dig = false;
  BuildUI::Instance->BuildBackButtonClick();
}

void MenuBuilder::BuildActivePrefab() {
  const int number = BuildManager::Instance->ActivePrefabNumber;
  if (!HasEntry(number)) return;
  // Payment comes first, so nothing is placed when the stocks fall short.
  if (ResManager::Instance->Pay(PriceOf(number))) {
    // TemplateOf is virtual, so a derived menu can place something other than the listed template.
    BuildObject = BuildManager::PlaceByPlayer(TemplateOf(number), kForward);
  } else if (type_ != BuildType::kDefences) {
    QuickTextUI::Instance->SetText("Need more Resources!");
  }
}

}  // namespace motti
