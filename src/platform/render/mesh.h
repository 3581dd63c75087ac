// Flat-shaded, coloured triangles: what every model comes down to.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/maths.h"

namespace motti {

enum class Finish : std::uint8_t {
  kMatt,     // lit by the sun, the sky and lamps
  kGlowing,  // shows its own colour whatever the light
  kTinted,   // matt, and multiplied by the colour of the view that shows it
  kLamplit,  // matt by day; as night falls it shows warm lamplight instead, as a lit window does
};

// Seen from outside, A, B and C run clockwise. In our left-handed frame that makes Cross(B - A, C - A) point out.
// The back of a triangle is never drawn.
struct Triangle {
  Vec3 A, B, C;
  motti::Colour Colour;
  motti::Finish Finish = Finish::kMatt;

  Vec3 Normal() const;
};

struct Bounds {
  Vec3 Low = kZero;
  Vec3 High = kZero;

  Vec3 Centre() const { return (Low + High) * 0.5f; }
  Vec3 Size() const { return High - Low; }
  float Radius() const { return Length(Size()) * 0.5f; }
};

struct Mesh {
  std::vector<Triangle> Triangles;

  Bounds Measure() const;
};

}  // namespace motti
