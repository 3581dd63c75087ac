// The men who fight on foot.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kFinnishSoldier;
extern const Template kFinnishSoldierAlt;
extern const Template kSniperFinnish;
extern const Template kSMGFinnish;
extern const Template kMG42Finnish;
extern const Template kSkiSoldierFinnish;
extern const Template kSkiSoldierSMGFinnish;
extern const Template kSkiSniperFinnish;

extern const Template kSovietSoldier;
extern const Template kSniperSoviet;
extern const Template kMGSoviet;

}  // namespace motti::templates
