// The models of rails, locomotives and cars. Their origin is at the top of the rails.
#pragma once

#include "platform/core/maths.h"
#include "platform/parts.h"

namespace motti::models {

inline constexpr float kRailSectionLength = 6;
extern const Model kRailSection, kBufferStop;

// A locomotive's measures.
inline constexpr float kLocomotiveRear = 4.8f;   // from its origin to its rear buffers
inline constexpr float kLocomotiveFront = 4.9f;  // and to its front ones, without a gun deck
inline constexpr float kGunDeckFront = 7.2f;
inline constexpr float kFootplate = 1.35f;
inline constexpr float kCabFront = -2.2f;
inline constexpr float kCabRoof = 3.75f;
inline constexpr float kDriverRadius = 0.62f;
inline constexpr float kDriverGap = 1.4f;
inline constexpr float kCrankRadius = 0.3f;
inline constexpr Vec3 kFunnelTop{0, 4.4f, 2.9f};
extern const Model kLocomotive, kArmouredLocomotive, kCouplingRods;
// A pair of spoked wheels of radius 1.
extern const Model kRailWheels;

struct CarLook {
  const Model* Body = nullptr;
  float Length = 0;  // over the buffers
  float Height = 0;
  bool InLivery = false;  // tinted like its locomotive
};

extern const CarLook kTender, kBoxCar, kTimberCar, kArmouredWagon;

}  // namespace motti::models
