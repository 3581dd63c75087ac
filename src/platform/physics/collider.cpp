/*
 * Passes a collider's settings and its object's changes on to the simulation through one shared
 * state. A new shape has the collider regrouped, while friction, tree and tag settings are just
 * stored.
 */
#include "platform/physics/collider.h"

#include "platform/physics/internal/simulation.h"

namespace motti {

Collider::Collider(Shape shape, float friction)
    : state_(new ColliderState{
          .Owner = *this, .Form = std::move(shape), .Friction = friction, .Physics = Use<Simulation>()}) {}

Collider::~Collider() {
  // This runs before the state itself is freed, so the simulation can let go of its leavers while
  // the state still exists.
  if (state_->Leaving) state_->Physics.ForgetLeavers();
}

const Shape& Collider::GetShape() const { return state_->Form; }

void Collider::SetShape(Shape shape) {
  state_->Form = std::move(shape);
  Regrouped();
}

void Collider::SetFriction(float friction) { state_->Friction = friction; }
void Collider::SetMeetsTrees(bool meets) { state_->MeetsTrees = meets; }
bool Collider::IsTrigger() const { return state_->IsTrigger; }

void Collider::HearOnly(std::span<const Tag> tags) {
  // The tags are copied, so the span need not outlive the call, and they replace any earlier list.
  state_->Heard.assign(tags.begin(), tags.end());
  state_->HearsAll = false;
}

void Collider::SwitchedOn() { state_->Physics.Add(*state_); }
void Collider::SwitchedOff() { state_->Physics.Remove(*state_); }
void Collider::Moved() { state_->Physics.NoteMoved(*state_); }
void Collider::Regrouped() { state_->Physics.Regroup(*state_); }

Trigger::Trigger(Shape shape) : Collider(std::move(shape)) { State().IsTrigger = true; }

}  // namespace motti
