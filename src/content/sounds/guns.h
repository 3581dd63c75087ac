// Heavy weapons, their rounds in flight, and blasts.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kCannonFire;      // field and tank guns
extern const Clip kHowitzerFire;    // the heaviest guns
extern const Clip kAutocannonFire;  // 40 mm
extern const Clip kAutocannonReload;
extern const Clip kMortarFire;
extern const Clip kHeavyMachineGunBurst;
extern const Clip kRocketFlight;  // from the launch on
extern const Clip kShellIncoming;
extern const Clip kMortarWhistle;
extern const Clip kFlameThrower;
extern const Clip kGrenadeExplosion;  // also mines and light rounds
extern const Clip kShellExplosion;
extern const Clip kHeavyExplosion;  // bombs, and vehicles that blow up
extern const Clip kWaterExplosion;  // sea mines and torpedoes

}  // namespace motti::clips
