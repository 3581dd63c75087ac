/*
 * Adds live enemy tanks to the list that OfficerAT later thins out; a vehicle without the tank tag
 * is passed over.
 */
#include "infantry/officers/officer_vehicle_detect_at.h"

#include "common/tags.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/officers/officer_at.h"
#include "infantry/targets.h"

namespace motti {

void OfficerVehicleDetectAT::Entered(Object& other) {
  const Side enemy = EnemyOf(SideOf(RefOfficerAI->Soviet));
  if (other.HasTag(tags::kTank) && IsLiveVehicleOf(enemy, other)) RefOfficerAT->TargetVehicles.AddOnce(other);
}

}  // namespace motti
