// The models of the artillery. A carriage stands on its origin, and a barrel turns about its own.
#pragma once

#include "platform/core/core.h"

namespace motti {

struct GunLook {
  const Model* Carriage;
  const Model* Wheels = nullptr;  // the pair, about its axle
  float WheelRadius = 0;
  const Model* Top = nullptr;  // turns on the carriage, about the origin
  const Model* Barrel;
  Vec3 Trunnion;
  float Length;      // from the trunnion to the muzzle
  Vec3 Solid;        // the size of the box that is in people's way
  Vec3 Eye = kZero;  // of the sight, from the trunnion
};

namespace looks {

extern const GunLook kFieldGun76, kHowitzer105, kHowitzer122, kHowitzer203, kAntiTankGun, kCoastalGun;
extern const GunLook kLightFlak, kHeavyFlak, kSalvoLauncher;
extern const GunLook kWheeledMaxim, kSkiMaxim;
extern const GunLook kMortar, kCoehorn, kRocketStand;
extern const GunLook kSearchlight;

}  // namespace looks

namespace models {

extern const Model kShell, kCanisterBall, kClipRound, kSalvoRocket, kStickRocket;
extern const Model kMaximTrigger;
extern const Model kLightBeam, kLitLens;
extern const Model kStakeMine;

}  // namespace models
}  // namespace motti
