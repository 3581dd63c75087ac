/*
 * Goes through the vehicles seen, names a main target and drops the dead and those beyond 200
 * metres. They are gathered first and removed after the loop, which must not lose entries under
 * its feet.
 */
#include "infantry/officers/officer_at.h"

#include "infantry/targets.h"
#include "infantry/unit_brain.h"

namespace motti {

void OfficerAT::TargetAnalysisAT() {
  constexpr float kRange = 200;
  TargetDistance = UnitBrain::kUnratedTarget;
  TargetVehiclesToRemove.Clear();
  for (const Ref<Object> vehicle : TargetVehicles) {
    const bool alive = IsLiveVehicle(vehicle);
    const float distance = alive ? DistanceSquared(vehicle->Position(), Position()) : UnitBrain::kUnratedTarget;
    if (!alive || distance > Squared(kRange)) TargetVehiclesToRemove.Add(vehicle);
    if (!vehicle || distance >= Squared(TargetDistance)) continue;
    TargetMainVehicle = vehicle;
    TargetDistance = distance;
  }
  for (const Ref<Object> vehicle : TargetVehiclesToRemove) TargetVehicles.Remove(vehicle);
  // A target kept from an earlier call may have driven off since.
  if (TargetMainVehicle && Distance(TargetMainVehicle->Position(), Position()) > kRange) TargetMainVehicle = nullptr;
}

}  // namespace motti
