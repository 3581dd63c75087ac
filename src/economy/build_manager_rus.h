// The builder behind the Soviet side's menu of guns and vehicles.
#pragma once

#include "economy/menu_builder.h"
#include "platform/core/core.h"

namespace motti {

class BuildManagerRUS final : public Singleton<BuildManagerRUS>, public MenuBuilder {
 public:
  BuildManagerRUS() : MenuBuilder(BuildType::kSovietUnits) {}

  // What the side's factories make.
  const Template* FactoryTank() const { return PrefabList[3]; }
};

}  // namespace motti
