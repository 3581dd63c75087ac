// Whether something on a target list is still worth shooting at. Whatever no longer exists is not.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

// A man on foot; the player is not one.
bool IsLiveSoldier(Ref<Object> target);
// A man on foot or a rider.
bool IsLiveMan(Ref<Object> target);
// Any part of a land vehicle.
bool IsLiveVehicle(Ref<Object> target);
// The same, and crewed by that side.
bool IsLiveVehicleOf(Side side, Object& target);

// A random place for one attacker, so that an army does not crowd onto the very middle of its objective.
Vec3 PlaceAround(const Object& objective);

}  // namespace motti
