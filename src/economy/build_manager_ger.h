// The builder behind the Finnish side's menu of guns and vehicles.
#pragma once

#include "economy/menu_builder.h"
#include "platform/core/core.h"

namespace motti {

class BuildManagerGER final : public Singleton<BuildManagerGER>, public MenuBuilder {
 public:
  // The index in `PrefabList` of the tank that the side's factories make.
  static constexpr int kFactoryTankIndex = 2;

  BuildManagerGER();

  void BuildActivePrefab() { PurchaseUnit(); }

  const Template* FactoryAxis = nullptr;
};

}  // namespace motti
