// Heavy weapons, their rounds in flight, and blasts.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kCannonFire;  // field guns
extern const Clip kTankGunFire;
extern const Clip kHowitzerFire;  // the heaviest guns, also on rails
extern const Clip kShipGunFire;
extern const Clip kAutocannonFire;  // 40 mm, and the flak
extern const Clip kAutocannonReload;
extern const Clip kMortarFire;
extern const Clip kHeavyMachineGunShot;  // one round, as a gunner fires it by hand
extern const Clip kHeavyMachineGunBurst;
extern const Clip kRocketFlight;       // a hand-held launcher's, from the launch on
extern const Clip kSalvoRocketFlight;  // a rocket stand's
extern const Clip kShellIncoming;
extern const Clip kMortarWhistle;
extern const Clip kFlameThrower;
extern const Clip kGrenadeExplosion;  // also flak bursting in the air
extern const Clip kChargeExplosion;   // anti-tank charges and grenades
extern const Clip kShellExplosion;    // shells, mortar bombs and rockets
extern const Clip kMineExplosion;
extern const Clip kHeavyExplosion;  // heavy shells, bombs, and vehicles that blow up or crash
extern const Clip kWaterExplosion;  // sea mines and torpedoes

}  // namespace motti::clips
