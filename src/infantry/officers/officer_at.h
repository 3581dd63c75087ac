// An anti-tank officer's list of the enemy vehicles he has seen. He fights like any other officer.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficerAT final : public Component {
 public:
  // Chooses `TargetMainVehicle`, and forgets wrecks and far vehicles.
  void TargetAnalysisAT();

  List<Ref<Object>> TargetVehicles;
  List<Ref<Object>> TargetVehiclesToRemove;
  Ref<Object> TargetMainVehicle;
  float TargetDistance = 0;  // squared metres
};

}  // namespace motti
