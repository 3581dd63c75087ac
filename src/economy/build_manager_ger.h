// The builder behind the Finnish side's menu of guns and vehicles.
#pragma once

#include "economy/menu_builder.h"
#include "platform/core/core.h"

namespace motti {

class BuildManagerGER final : public Singleton<BuildManagerGER>, public MenuBuilder {
 public:
  BuildManagerGER() : MenuBuilder(BuildType::kFinnishUnits) {}

  // What the side's factories make.
  const Template* FactoryTank() const { return PrefabList[2]; }

  const Template* FactoryAxis = nullptr;
};

}  // namespace motti
