// The small fittings of a vehicle, which follow what its rules do.
#pragma once

#include "platform/core/core.h"
#include "platform/physics/collider.h"

namespace motti {

class TankControl;
struct Shape;

// Gives every painted surface at and below `root` that colour.
void Paint(const Object& root, Colour paint);

// A child with a trigger that looks for solid things, hidden until the rules pulse it.
Object& AddHiddenVolume(Object& parent, std::string_view name, const Shape& shape);
// The rules of a detector on an object with a trigger, which then hears only of the tags that its Entered weighs.
template <class Detector>
Detector& AddDetector(Object& volume, std::span<const Tag> heard = Detector::kHeard) {
  Detector& detector = volume.Add<Detector>();
  volume.Get<Trigger>()->HearOnly(heard);
  return detector;
}
// A camera that draws over the player's own while its object is shown.
Camera& AddViewCamera(Object& parent, std::string_view name, Vec3 at = kZero, float pitch = 0);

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

// Shows an object only while the vehicle is under way.
class ShownUnderWay final : public Component {
 public:
  ShownUnderWay(Ref<Body> chassis, Object& target, float speed) : chassis_(chassis), target_(target), speed_(speed) {}

 private:
  void SwitchedOn() override;
  Loop Watch();

  Ref<Body> chassis_;
  Ref<Object> target_;
  float speed_;
};

// The place behind a truck's machine gun. It fills itself with a gunner, who goes down with the truck.
class GunnersPlace final : public Component {
 public:
  Ref<TankControl> Truck;

 private:
  void Started() override;
  Loop Watch();
};

}  // namespace motti
