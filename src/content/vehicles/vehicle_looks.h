// What each land vehicle looks like: its models, and where its turret, gun and wheels sit. All measures are in metres
// from the ground under its middle. Painted surfaces are tinted, so that both armies can share a model.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/maths.h"
#include "platform/parts.h"

namespace motti {

struct Axle {
  float Z = 0;
  float Y = 0;
  float Radius = 0;
};

struct Tracks {
  // The end wheels and the road wheels.
  std::vector<Axle> Axles() const;

  float Outer = 0;  // from the middle to a track's outer edge
  float Width = 0;
  Axle Front;
  Axle Rear;
  int RoadWheels = 0;
  float RoadWheelRadius = 0;
  float FirstZ = 0;
  float LastZ = 0;
  int Rollers = 0;  // they carry the top run
};

struct Tyres {
  float HalfGauge = 0;
  float Radius = 0;
  float FrontZ = 0;
  int RearAxles = 0;
  float RearZ = 0;  // of the foremost
};

struct VehicleLook {
  const Model* Hull = nullptr;
  Vec3 Size = kZero;  // of the hull, up to its deck
  const Model* Turret = nullptr;
  Vec3 TurretAt = kZero;
  Vec3 TurretSize = kZero;
  const Model* Gun = nullptr;
  Vec3 GunAt = kZero;  // its trunnions, within the turret
  float GunLength = 0;
  Vec3 MarkingAt = kZero;  // on the right side of the turret, or of the hull
  bool MarkingOnHull = false;
  float MarkingLean = 0;  // degrees
  std::optional<motti::Tracks> Tracks;
  std::optional<motti::Tyres> Tyres;
};

namespace looks {

extern const VehicleLook kT26, kOT130, kT28, kT34, kSU76, kKV1, kKV2;
extern const VehicleLook kPanzerIII, kPanzerIV, kStuG, kFlakPanzer, kTiger, kHalfTrack;
extern const VehicleLook kArmouredCar, kFinnishTruck, kSovietTruck, kRocketTruck, kPropellerSled;

inline constexpr float kTruckBedHeight = 1.15f;
inline constexpr int kRocketRails = 8;  // each with a rocket above it and one below
inline constexpr float kRocketRailGap = 0.27f;
inline constexpr Vec3 kPropellerAt{0, 1.85f, -2.3f};
inline constexpr Vec3 kFrontSkiAt{0, 0, 1.75f};

}  // namespace looks

namespace models {

// A pair of wheels of radius 1, whose outer faces are 1 from the middle.
extern const Model kRoadWheels, kSprockets;
// One wheel of radius 1.
extern const Model kTyre;
extern const Model kSledPropeller, kSledFrontSki, kRampRocket;
// Of radius 1, seen from +z.
extern const Model kFinnishVehicleMarking, kSovietVehicleMarking;

}  // namespace models
}  // namespace motti
