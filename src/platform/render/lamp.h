// A light. The sun and spots shine along their object's +z. While no sun is running it is night, with a moon.
#pragma once

#include "platform/core/colour.h"
#include "platform/render/staged.h"

namespace motti {

enum class LampKind { kSun, kPoint, kSpot };

class Lamp final : public Staged<Lamp> {
 public:
  explicit Lamp(LampKind kind = LampKind::kPoint) : Kind(kind) {}

  LampKind Kind;
  Colour Tint;  // the sky reddens a low sun by itself
  float Intensity = 1;
  float Range = 12;       // metres; not for the sun
  float SpotAngle = 20;   // the whole cone, in degrees
  float HaloSize = 0.8f;  // the radius of the glow around it, in metres
};

}  // namespace motti
