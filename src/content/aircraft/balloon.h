#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// Its origin is the floor of its basket.
extern const Template kBalloon;

}  // namespace motti::templates
