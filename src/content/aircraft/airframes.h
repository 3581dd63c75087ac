// The shapes of the airplanes. An airframe's measures serve both its model and the template that hangs the moving
// parts on it. They are in metres from a point at the wing's root, with the wheels 1.7 m or more below.
#pragma once

#include <vector>

#include "common/side.h"
#include "platform/render/kit.h"

namespace motti {

// The right half of a wing or a tailplane, up to the hinge line.
struct Wing {
  // `share` runs from the root to the tip.
  Vec3 LeadingEdge(float share) const { return {HalfSpan * share, Height + Rise * share, Lead - Sweep * share}; }
  float Chord(float share) const { return Lerp(RootChord, TipChord, share); }
  Vec3 Hinge(float share) const { return LeadingEdge(share) - kForward * Chord(share); }

  float HalfSpan;
  float Height;
  float Lead;
  float RootChord;
  float TipChord;
  float Sweep = 0;
  float Rise = 0;
  float Flap = 0.42f;  // the depth of what hangs behind the hinge line
};

struct Airframe {
  static constexpr float kAileronFrom = 0.5f;  // shares of the half span
  static constexpr float kAileronTo = 0.92f;
  static constexpr float kTailWheelRadius = 0.14f;

  Vec3 TailWheel() const { return {0, Tail.Height - 0.7f, Tail.Hinge(0).z + 0.3f}; }

  const Model* Look;
  Side Army;
  Colour Paint;
  Wing Main;
  Wing Tail;
  float FinHeight;
  float Nose;  // its z
  Vec3 Eye;
  Vec3 Propeller;  // off the centre line, it is the right one of two
  Vec3 Wheel;      // the right one
  float WheelRadius = 0.36f;
};

namespace airframes {
extern const Airframe kFokker, kI16, kI15, kSturmovik, kFinnishBomber, kSovietBomber;
}

namespace models {
// Tinted, and 1 m in span and depth, behind a hinge along x.
extern const Model kControlSurface;
extern const Model kRudder;  // the same behind an upright hinge
extern const Model kPropeller, kPropellerDisc, kAirman, kAerialBomb, kAerialRocket;
}  // namespace models

}  // namespace motti
