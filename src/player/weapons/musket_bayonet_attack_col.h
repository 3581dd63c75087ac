// The player's bayonet, a trigger that is switched on for the moment of a thrust.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MusketBayonetAttackCol final : public Component {};

}  // namespace motti
