// The ships of both navies, and the parts of them that move.
#pragma once

#include "platform/render/model.h"

namespace motti::models {

extern const Model kFinnishRam, kFinnishPaddleGunboat, kFinnishTransport, kFinnishTorpedoBoat, kFinnishGunboat,
    kFinnishBarge;
extern const Model kSovietFlagship, kSovietIronclad, kSovietPaddleGunboat, kSovietTransport, kSovietSchooner,
    kSovietTorpedoBoat, kSovietGunboat, kSovietBarge;
extern const Model kFlatboat;

// Guns, about their trunnions.
extern const Model kDeckGunMount, kShipTurret, kDeckGunBarrel, kShipTurretBarrel, kShipMortarBarrel;
extern const Model kShipMortarBed;  // stands on the deck

extern const Model kSidePaddles, kSternPaddle;  // they turn about x
extern const Model kShipScrew;                  // about z
extern const Model kShipRudder;                 // its stock lies along z, and its blade towards +y
extern const Model kSparTorpedo, kSparRopes;    // in the torpedo boat's frame
extern const Model kShipHealthBar;

inline constexpr Vec3 kSidePaddleAxle{0, 1.5f, 1};
inline constexpr Vec3 kSternPaddleAxle{0, 1.4f, -19.8f};

}  // namespace motti::models
