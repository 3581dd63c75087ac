// A collider makes its object solid, as part of the nearest Body at or above it, or standing still if there is none.
// A trigger is a collider that stops nothing and only reports what comes and goes.
#pragma once

#include <memory>
#include <span>

#include "platform/core/component.h"
#include "platform/physics/shape.h"

namespace motti {

struct ColliderState;

class Collider : public Component {
 public:
  explicit Collider(Shape shape, float friction = 0.6f);
  ~Collider() override;

  const Shape& GetShape() const;
  void SetShape(Shape shape);
  // Two colliders rub with the lower of their frictions.
  void SetFriction(float friction);
  // Only spheres and capsules meet the trunks of a terrain's trees, and these only while this is set.
  void SetMeetsTrees(bool meets);
  bool IsTrigger() const;
  // Its object's hooks weigh only objects with one of these tags, whenever they hear of them: what comes or goes of any
  // other tag is not told to either side, unless the other object itself hears of what it enters or leaves. Both are
  // weighed as the passages are taken, before any is told, so no hook may give such a tag or such hooks meanwhile.
  void HearOnly(std::span<const Tag> tags);

  ColliderState& State() const { return *state_; }  // for the engine

  void SwitchedOn() override;
  void SwitchedOff() override;
  void Moved() override;
  void Regrouped() override;

 private:
  std::unique_ptr<ColliderState> state_;
};

// Switched on, it reports everything inside it at the next step, every time: static, kinematic and sleeping colliders,
// other triggers and terrain, but nothing of its own body. Only moving out gives `Left`.
class Trigger final : public Collider {
 public:
  explicit Trigger(Shape shape);
};

}  // namespace motti
