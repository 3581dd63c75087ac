// What airplanes fire and drop.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kAirplaneShot, kAirplaneBomb, kAirplaneRocket;

}  // namespace motti::templates
