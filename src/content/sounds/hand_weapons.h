// What a soldier carries: firearms, blades and bottles.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kRifleShot;
extern const Clip kSniperRifleShot;
extern const Clip kPistolShot;
extern const Clip kSubmachineGunBurst;
extern const Clip kLightMachineGunShot;
extern const Clip kLightMachineGunBurst;
extern const Clip kAntiTankRifleShot;
extern const Clip kRifleBolt;
extern const Clip kRifleReload;
extern const Clip kMagazineChange;
extern const Clip kSaberDraw;
extern const Clip kSaberSheath;
extern const Clip kSaberSwing;
extern const Clip kSaberSwingShort;
extern const Clip kBladeCut;
extern const Clip kBladeStab;
extern const Clip kMolotov;  // the bottle breaks and flares up

}  // namespace motti::clips
