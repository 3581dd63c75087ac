// The builder behind the menu of defences and buildings, which both sides use.
#pragma once

#include "economy/menu_builder.h"
#include "platform/core/core.h"

namespace motti {

class BuildManagerDefense final : public Singleton<BuildManagerDefense>, public MenuBuilder {
 public:
  // The list holds the Soviet factory here; a Finnish player gets his own at the same price.
  static constexpr int kFactoryEntry = 23;

  BuildManagerDefense() : MenuBuilder(BuildType::kDefences) {}

  const Template* TemplateOf(int number) const override;
};

}  // namespace motti
