// Firearms. Each has its origin on the bore above the trigger, and points along +z. A part that the hands move (a
// bolt, a magazine, a warhead) is a model of its own in the same frame.
#pragma once

#include "platform/render/model.h"

namespace motti::models {

extern const Model kRifle;
extern const Model kSniperRifle;
extern const Model kRifleBolt;
extern const Model kBayonet;
extern const Model kChargerClip;

extern const Model kSuomi;
extern const Model kPpsh41;
extern const Model kDrumMagazine;
extern const Model kMp40;
extern const Model kBoxMagazine;
extern const Model kDp27;
extern const Model kPanMagazine;
extern const Model kMg42;
extern const Model kBeltDrum;

extern const Model kRevolver;
extern const Model kPistol;
extern const Model kFlarePistol;

extern const Model kPanzerfaust;
extern const Model kPanzerfaustWarhead;
extern const Model kPanzerschreck;

// Their bipods reach kBipodHeight below the bore.
inline constexpr float kBipodHeight = 0.3f;
extern const Model kPzB39;
extern const Model kPtrd41;
extern const Model kLahtiL39;

}  // namespace motti::models
