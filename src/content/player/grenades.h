// Grenades, bottles and charges.
#pragma once

#include "platform/core/core.h"

namespace motti {

class HandGrenadeToolControl;

namespace templates {

// The soldiers' own: the Finns' is a fire bottle.
extern const Template kHandGrenadeRains, kHandGrenadeKetchum;

}  // namespace templates

void StockGrenades(HandGrenadeToolControl& arm);
// A child of `fire` that burns whoever walks into it.
void AddFireDamage(Object& fire, float radius);

}  // namespace motti
