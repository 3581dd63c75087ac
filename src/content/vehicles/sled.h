// The reindeer sled, with its team of six. Its origin is on the ground under the sled's nose.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kSled;

}  // namespace motti::templates
