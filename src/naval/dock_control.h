// A dock, where ships are built, repaired and resupplied, and wrecks are broken up.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class DockControl final : public Component {
 public:
  Side Faction = Side::kNone;
  Ref<Object> ShipSpawnPos;
  bool InverseSpawnDirection = false;  // the spawn point faces sideways

 private:
  void Started() override;
};

}  // namespace motti
