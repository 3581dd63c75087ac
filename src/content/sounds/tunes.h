// The game's own music: a theme for each side, and what the musicians play in the field.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kFinnishTheme;
extern const Clip kSovietTheme;
extern const Clip kDrumMarch;  // loop
extern const Clip kSkiTrackJenkka;
extern const Clip kLakeIceWaltz;
extern const Clip kSongOfThePines;
extern const Clip kSaunaPolka;
extern const Clip kFeltBootDance;
extern const Clip kLetterHome;
extern const Clip kLongRoadMarch;
extern const Clip kBirchWaltz;

}  // namespace motti::clips
