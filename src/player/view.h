// How raising a weapon or a pair of binoculars changes what the player sees.
#pragma once

namespace motti {

inline constexpr float kNormalView = 60;  // degrees
inline constexpr float kAimingView = 40;

void SetFieldOfView(float degrees);
// Through lenses he sees farther than with the bare eye.
void SeeFar(bool far);
// Lets his body stand up straight again.
void EndAim();
void RaiseLongArm(bool raised);
// Aiming along a long arm in a way that lets him move. `view` is the field of view while it is on.
void SetAimMode(bool on, float view = kNormalView);
void RaisePistol();
// The view stays narrow until the caller widens it.
void LowerPistol();

}  // namespace motti
