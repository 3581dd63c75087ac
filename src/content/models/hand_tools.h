// Blades, tools, grenades and whatever else a man carries. Each has its origin where the right hand holds it, and its
// length along +z.
#pragma once

#include "platform/render/model.h"

namespace motti::models {

extern const Model kSaber;
extern const Model kScabbard;  // hangs from its origin
extern const Model kHolster;   // likewise
extern const Model kHammer;
extern const Model kAxe;
extern const Model kSpade;
extern const Model kRammer;
extern const Model kWeldingTorch;
extern const Model kLantern;  // hangs from its origin
extern const Model kBinoculars;
extern const Model kTankMine;  // lies on its origin

extern const Model kStickGrenade;
extern const Model kRgd33;
extern const Model kMolotov;
extern const Model kBlocksCharge;
extern const Model kSatchelCharge;
extern const Model kRpg40;

extern const Model kSideDrum;  // its origin is the middle of the upper skin
extern const Model kBanjo;
extern const Model kFinnishColours;
extern const Model kSovietColours;

extern const Model kSki;  // lies on its origin, which is under the boot
extern const Model kSkiPole;

}  // namespace motti::models
