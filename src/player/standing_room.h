// Where a man may be put down so that his eyes are in the open: not among the boughs of a tree, nor inside a
// building, a vehicle or anything else that stands.
#pragma once

#include "platform/core/core.h"

namespace motti {

// Whether a man standing with his feet there has nothing around his eyes. `ignoring` is left out, with all below it.
bool HasStandingRoom(Vec3 feet, const Object* ignoring = nullptr);

// The nearest place to `feet`, on the ground, where he has room: `feet` itself where it has, else the first found in
// widening rings, else `feet` after all.
Vec3 NearestStandingRoom(Vec3 feet, const Object* ignoring = nullptr);

}  // namespace motti
