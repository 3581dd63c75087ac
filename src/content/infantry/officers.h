// The men who have an officer's brain. A gun crew man takes any free gun within 12 m.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kOfficerFinnish;
extern const Template kOfficerSoviet;
extern const Template kArtilleristFinnish;
extern const Template kArtilleristSoviet;
extern const Template kFlagbearerSoviet;

}  // namespace motti::templates
