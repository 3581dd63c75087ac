// What the builders of the three build menus share: a numbered list of templates with their costs.
#pragma once

#include "economy/price.h"
#include "platform/core/core.h"

namespace motti {

// Which menu's builder the main build button uses.
enum class BuildType { kDefences = 0, kFinnishUnits = 1, kSovietUnits = 2 };

class MenuBuilder {
 public:
  virtual ~MenuBuilder() = default;

  // Entries count from 1.
  void AddEntry(const Template* prefab, const Price& price);
  bool HasEntry(int number) const;
  Price PriceOf(int number) const;
  virtual const Template* TemplateOf(int number) const { return PrefabList[number - 1]; }

  // Makes that entry the player's choice, and closes the menus.
  void SetBuildPrefab(int buildnr) const;
  // Pays for the chosen entry, and places it in front of the player.
  void BuildActivePrefab();

  // Entry N has index N - 1 in each list.
  List<const Template*> PrefabList;
  List<float> BuildCostIron;
  List<float> BuildCostWood;
  List<float> BuildCostStone;
  List<float> BuildCostOil;
  List<float> BuildCostCloth;
  Ref<Object> BuildObject;  // the last thing built

 protected:
  explicit MenuBuilder(BuildType type) : type_(type) {}

 private:
  BuildType type_;
};

}  // namespace motti
