// The empty frames in which the player forms up his men.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kFormationS;
extern const Template kFormationN;

}  // namespace motti::templates
