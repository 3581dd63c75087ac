// The builder behind the Soviet side's menu of guns and vehicles.
#pragma once

#include "economy/menu_builder.h"
#include "platform/core/core.h"

namespace motti {

class BuildManagerRUS final : public Singleton<BuildManagerRUS>, public MenuBuilder {
 public:
  // The index in `PrefabList` of the tank that the side's factories make.
  static constexpr int kFactoryTankIndex = 3;

  BuildManagerRUS();

  void BuildActivePrefab() { PurchaseUnit(); }
};

}  // namespace motti
