#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// A field radio on its crate, with an aerial.
extern const Template kRadio;

}  // namespace motti::templates
