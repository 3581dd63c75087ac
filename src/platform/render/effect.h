// What a particle effect looks like: a constant of the content, made of a few sprays. An Emitter plays it.
#pragma once

#include <vector>

#include "platform/core/colour.h"
#include "platform/core/maths.h"

namespace motti {

enum class Sprite { kPuff, kGlow, kFlash, kFlame, kChip, kFlake, kRing, kStreak };

// Each particle draws its own value from between the two.
struct Between {
  float Low = 0;
  float High = Low;
};

// Particles of one kind. Lengths are in metres and times in seconds.
struct Spray {
  Sprite Shape = Sprite::kPuff;
  int Burst = 0;        // at the start
  float Rate = 0;       // a second, for as long as the effect lasts
  float EmitShare = 1;  // of the count that Emitter::Emit is given
  Between Life{1};
  Between Speed;
  float Spread = 180;    // degrees from the emitter's +z
  bool Upright = false;  // aims straight up, however the emitter is turned
  Vec3 Reach = kZero;    // half the sides of the box in which they are born
  float Drag = 0;        // a rate
  float Lift = 0;        // an upward acceleration; -9.8 falls freely
  float Windage = 0;     // the share of the breeze that carries them
  float Flutter = 0;
  Between Size{1};    // across, at birth
  float Growth = 1;   // the size at death over the size at birth
  float Stretch = 0;  // drawn out along the way it goes in this time
  Colour Young;
  Colour Old = Young;
  float FadeIn = 0.05f;  // shares of its life
  float FadeOut = 0.6f;
  float Glow = 0;         // 0 is lit by the sky; 1 shines by itself
  bool Level = false;     // lies flat, as foam does
  bool Attached = false;  // moves with the emitter, and goes out with it
  // Weather: Burst particles fill the box of Reach for good. They keep their places in the world as the box moves,
  // and travel at Speed along the emitter's +z and at Lift metres a second upwards.
  bool Fills = false;
};

struct Effect {
  std::vector<Spray> Sprays;
  float Duration = 0;  // how long the rates run; 0 is for ever
  // The light that it casts: flickering while rates run, else one flash.
  Colour Light;
  float LightRange = 0;
};

}  // namespace motti
