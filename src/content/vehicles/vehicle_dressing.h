// What a vehicle does only for the eye. No rule reads any of it.
#pragma once

#include "platform/core/core.h"

namespace motti {

// Gives every painted surface at and below `root` that colour.
void Paint(const Object& root, Colour paint);

// On the smoke of a wreck: once that shows, the paint is burnt off the whole vehicle.
class Scorching final : public Component {
 public:
  Ref<Object> Vehicle;

 private:
  void SwitchedOn() override;
};

// The rules turn a front axle as a whole. This hands its heading on to each wheel.
class SteeringLinkage final : public Component {
 public:
  List<Ref<Object>> Knuckles;

 private:
  void Frame() override;
};

// On the driver's camera, under the gun or the turret. It follows from behind, clear of the ground and with a level
// horizon, and moves to the gunner's eye while the sight narrows the view.
class ChaseView final : public Component {
 public:
  Vec3 Behind = kZero;  // both within the parent
  Vec3 Eye = kZero;

 private:
  void SwitchedOn() override;
  void Frame() override;
};

// Shows its object's dust while the vehicle is under way.
class DustRaiser final : public Component {
 public:
  Ref<Body> Chassis;
  Ref<Object> Dust;

 private:
  void SwitchedOn() override;
  Loop Watch();
};

}  // namespace motti
