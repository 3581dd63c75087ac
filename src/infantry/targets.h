// Whether something on a target list is still worth shooting at. Whatever no longer exists is not.
#pragma once

#include "platform/core/core.h"

namespace motti {

// A man on foot; the player is not one.
bool IsLiveSoldier(Ref<Object> target);
// Any part of a land vehicle.
bool IsLiveVehicle(Ref<Object> target);

}  // namespace motti
