/*
 * Sets up construction, stocks and labour for a battle in two steps. AddEconomy puts the managers
 * on one object and adds the panels. AddBuildMenus later fills those managers, which it reaches
 * through their Instance, so it must run second. It stocks the menus before it makes the pages,
 * because the pages ask the builders which entries they hold and what these cost.
 */
#include "content/economy/economy.h"

#include "content/buildings/buildings.h"
#include "content/economy/build_menus.h"
#include "content/economy/labour.h"
#include "content/economy/screens.h"
#include "content/scenes/battle.h"
#include "economy/build_manager.h"
#include "economy/build_manager_defense.h"
#include "economy/build_manager_ger.h"
#include "economy/build_manager_rus.h"
#include "economy/build_ui.h"
#include "economy/buildings/bunker_manager.h"
#include "economy/buildings/bunker_ui.h"
#include "economy/fields/field_manager.h"
#include "economy/fields/overseer_manager.h"
#include "economy/fields/slave_manager.h"
#include "economy/res_manager.h"
#include "shell/game_manager.h"

namespace motti {

namespace {

void Stock(MenuBuilder& builder, std::span<const MenuEntry> menu) {
  // An entry without a template of its own names a member of BuildManager. That member is read
  // now, so its template must already be registered.
  const TemplateRegistry& registry = *BuildManager::Instance;
  for (const MenuEntry& entry : menu) builder.AddEntry(entry.Own ? entry.Own : registry.*entry.Registered, entry.Cost);
}

}  // namespace

void AddEconomy(const Battle& battle) {
  Object& managers = battle.Managers;
  // A campaign neither grants nor stores oil, and a vehicle is refuelled for 5.
  managers.Add<ResManager>().Oil = GameManager::Instance->IsCampaign() ? 50 : 0;
  RegisterBuildings(managers.Add<BuildManager>());
  managers.Add<BuildManagerDefense>();
  managers.Add<BuildManagerGER>().FactoryAxis = &templates::kFactoryAxis;
  managers.Add<BuildManagerRUS>();
  managers.Add<BuildUI>();
  managers.Add<BunkerManager>();
  managers.Add<BunkerUI>();
  managers.Add<SlaveManager>();
  managers.Add<OverseerManager>();

  auto& fields = managers.Add<FieldManager>();
  fields.CottonFieldPrefab = &templates::kCottonField;
  fields.TobaccoFieldPrefab = &templates::kTobaccoField;
  fields.SugarFieldPrefab = &templates::kSugarField;
  fields.YamsFieldPrefab = &templates::kYamsField;
  // Hung on the player, so that the corner sensors move with him.
  AddFieldLocationChecker(battle.Player);
  AddEconomyPanels(battle);
}

void AddBuildMenus(const Battle& battle) {
  Stock(*BuildManagerDefense::Instance, DefenceMenu());
  Stock(*BuildManagerGER::Instance, UnitMenu(Side::kFinnish));
  Stock(*BuildManagerRUS::Instance, UnitMenu(Side::kSoviet));

  BuildManager& manager = *BuildManager::Instance;
  // The null takes index 0, so that build number 1 is found at PrefabList[1]. A row without a
  // template for the player's side still takes its place, or later numbers would shift.
  manager.PrefabList = {nullptr};
  for (int number = 1; number <= kBuildTableSize; ++number) {
    manager.PrefabList.Add(BuildRowOf(number).TemplateFor(PlayerSide(), manager));
  }
  AddEconomyPages(battle);
}

}  // namespace motti
