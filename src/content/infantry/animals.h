// The horse, the riders and the reindeer. A rider's root is his horse, and a reindeer's is its holder.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kHorseT1;
extern const Template kCavalryFinnish;
extern const Template kCavalrySoviet;

extern const Template kReindeer;
extern const Template kReindeerTransport;

}  // namespace motti::templates
