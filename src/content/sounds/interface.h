// The menus.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kButtonClick;

}  // namespace motti::clips
