// A body moves its object by physics. It is made of the solid colliders at and below that object.
//
// Code may move or turn the object at any time: that overrides frozen axes and keeps the velocity. A body under
// another body is carried along by it, can stand on it, and never pushes it.
#pragma once

#include <memory>
#include <optional>

#include "platform/core/component.h"

namespace motti {

inline constexpr float kGravity = 9.81f;

struct BodyState;

// Axes that physics may not use: of the world for moving, of the body for turning.
struct Frozen {
  bool MoveX = false;
  bool MoveY = false;
  bool MoveZ = false;
  bool Pitch = false;
  bool Heading = false;
  bool Roll = false;
};
inline constexpr Frozen kNothingFrozen{};
inline constexpr Frozen kTiltFrozen{.Pitch = true, .Roll = true};
inline constexpr Frozen kRotationFrozen{.Pitch = true, .Heading = true, .Roll = true};
inline constexpr Frozen kAllFrozen{true, true, true, true, true, true};

// How a fast round flies. A swept body is a point that is traced along its path, so it passes through nothing. It
// skips colliders that it starts inside, pushes nothing, and is itself invisible to rays and other rounds.
enum class Sweep {
  kNone,
  kOneContact,  // it stops at its first contact and reports no other, until it is switched on afresh
  kBouncing,    // it glances off, and reports each contact that begins
};

struct BodySettings {
  float Mass = 1;
  float Drag = 0;  // a rate: each step takes Drag x 0.02 of the velocity
  float AngularDrag = 0.05f;
  bool Gravity = true;
  bool Kinematic = false;  // moved by code or by its parent alone; ignores forces and velocities
  Frozen Constraints;
  Sweep Swept = Sweep::kNone;
  std::optional<Vec3> CentreOfMass;  // in the object's frame; otherwise the middle of the colliders
  std::optional<Vec3> Inertia;       // about the object's axes; otherwise that of the box around the colliders
};

class Body final : public Component {
 public:
  explicit Body(const BodySettings& settings = {});
  ~Body() override;

  const BodySettings& Settings() const;
  float Mass() const { return Settings().Mass; }
  float Drag() const { return Settings().Drag; }
  bool IsKinematic() const { return Settings().Kinematic; }
  void SetMass(float mass);
  void SetDrag(float drag);
  void SetAngularDrag(float drag);
  void SetGravity(bool gravity);
  void SetKinematic(bool kinematic);
  void SetConstraints(Frozen constraints);  // replaces them all
  void SetCentreOfMass(Vec3 local_centre);
  void SetInertia(Vec3 inertia);

  Vec3 Velocity() const;
  float Speed() const { return Length(Velocity()); }
  Vec3 Spin() const;  // about the world's axes, in radians a second
  void SetVelocity(Vec3 velocity);
  void SetSpin(Vec3 spin);

  // Forces and torques add up and act for the next step only: dv = force x 0.02 / mass.
  void AddForce(Vec3 force);
  void AddLocalForce(Vec3 force);
  void AddForceAt(Vec3 force, Vec3 world_point);
  void AddTorque(Vec3 torque);
  void AddLocalTorque(Vec3 torque);
  // Falls linearly to nothing at the radius. `upward` lowers the centre that it pushes from.
  void AddExplosionForce(float force, Vec3 centre, float radius, float upward = 0);

  // Zeroes the velocity and holds the body where it is, until a force, a velocity or WakeUp.
  void Sleep();
  void WakeUp();
  // Held by Sleep, or come to rest by itself.
  bool IsAsleep() const;

  BodyState& State() const { return *state_; }  // for the engine

  void SwitchedOn() override;
  void SwitchedOff() override;
  void Moved() override;
  void Regrouped() override;

 private:
  std::unique_ptr<BodyState> state_;
};

}  // namespace motti
