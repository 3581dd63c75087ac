// How men, horses and formations feel the ground under them, and push harder where it rises.
#pragma once

#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace motti {

inline constexpr float kLevelSlope = 90;

inline std::optional<RayHit> GroundUnder(const Object& walker) {
  return CastRay(walker.Position(), kDown, 1.5f, LayerSet::All(), &walker);
}

// Less than kLevelSlope when he faces uphill.
inline float SlopeAngleOf(const RayHit& ground, const Object& walker) {
  return AngleBetween(-ground.Normal, walker.Forward());
}

inline float SlopeFactorOf(float angle) { return angle > 0 ? kLevelSlope / angle : 1; }

}  // namespace motti
