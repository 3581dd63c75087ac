// What the builders of the three build menus share: a numbered list of templates with their costs.
#pragma once

#include "economy/price.h"
#include "platform/core/core.h"

namespace motti {

enum class BuildType;

class MenuBuilder {
 public:
  // Entries count from 1. Setting one lengthens all the lists to reach it.
  void SetEntry(int number, const Template* prefab, const Price& price);
  bool HasEntry(int number) const;
  Price PriceOf(int number) const;

  // Makes that entry the player's choice, and closes the menus.
  void SetBuildPrefab(int buildnr) const;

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

  // Pays for the entry and places `prefab` in front of the player. False when a stock is short.
  bool Purchase(int number, const Template* prefab);
  // Builds the chosen entry, or says that the stocks are short.
  void PurchaseUnit();

 private:
  BuildType type_;
};

}  // namespace motti
