// The men who fight on foot with a long arm, and the banjo players.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kFinnishSoldier;
extern const Template kFinnishSoldierAlt;
extern const Template kSniperFinnish;
extern const Template kSMGFinnish;
extern const Template kMG42Finnish;
extern const Template kGermanPanzerfaustInfantry;
extern const Template kATFinnish;
extern const Template kSkiSoldierFinnish;
extern const Template kSkiSoldierSMGFinnish;
extern const Template kSkiSniperFinnish;
extern const Template kMusicianBanjoSouth;

extern const Template kSovietSoldier;
extern const Template kSniperSoviet;
extern const Template kMGSoviet;
extern const Template kATSoviet;
extern const Template kMusicianBanjoNorth;

}  // namespace motti::templates
