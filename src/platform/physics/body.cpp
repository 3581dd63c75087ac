/*
 * Keeps a body's settings, its gathered force and torque and its Bullet rigid body in one state,
 * which the simulation is handed as the object is switched on, off, moved or regrouped. Setters
 * store the new value first, then have the mass worked out again, the state rebuilt or the rigid
 * body activated, as the change needs. Pushes and velocities go through one check, which faults on
 * non-finite values, turns kinematic bodies away and wakes the others.
 */
#include "platform/physics/body.h"

#include "platform/core/log.h"
#include "platform/physics/internal/simulation.h"

namespace motti {
namespace {

// Whether a push or a velocity has any effect. One that has wakes the body.
bool Stirs(Body& body, Vec3 amount) {
  if (!IsFinite(amount)) RaiseFault("a body was given a push or a velocity that is not finite");
  if (body.IsKinematic()) return false;
  // A zero amount still counts but wakes nothing, so adding no force every frame lets a resting
  // body sleep.
  if (amount != kZero) body.WakeUp();
  return true;
}

// Drops the gathered force and torque too, or a push made earlier would set the body moving again
// at the next step.
void Halt(BodyState& body) {
  body.Rigid.setLinearVelocity(ToBullet(kZero));
  body.Rigid.setAngularVelocity(ToBullet(kZero));
  body.Force = body.Torque = kZero;
}

void Reweigh(BodyState& body) {
  Solver::UpdateMass(body);
  body.Rigid.activate(true);
}

}  // namespace

BodyState::BodyState(Body& owner, const BodySettings& settings)
    : Owner(owner), Physics(Use<Simulation>()), Settings(settings), Rigid(1, nullptr, nullptr) {
  Rigid.setUserPointer(this);
  Rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);  // also leaves out the gyroscopic force
  Solver::UpdateMass(*this);
}

Body::Body(const BodySettings& settings) : state_(std::make_unique<BodyState>(*this, settings)) {}

// Defaulted here because the header only declares BodyState, and the unique_ptr needs the whole
// type to delete it.
Body::~Body() = default;

const BodySettings& Body::Settings() const { return state_->Settings; }

void Body::SetMass(float mass) {
  // Zero and negative masses become 1e-6, so that dividing by the mass stays finite.
  state_->Settings.Mass = std::max(mass, 1e-6f);
  Reweigh(*state_);
}

void Body::SetDrag(float drag) { state_->Settings.Drag = drag; }

void Body::SetAngularDrag(float drag) { state_->Settings.AngularDrag = drag; }

void Body::SetGravity(bool gravity) {
  if (std::exchange(state_->Settings.Gravity, gravity) != gravity) state_->Rigid.activate(true);
}

void Body::SetKinematic(bool kinematic) {
  // Setting the same value again must not cost the body its velocity.
  if (std::exchange(state_->Settings.Kinematic, kinematic) == kinematic) return;
  Halt(*state_);
  state_->Held = false;
  Regrouped();
}

void Body::SetConstraints(Frozen constraints) {
  state_->Settings.Constraints = constraints;
  Reweigh(*state_);
}

void Body::SetCentreOfMass(Vec3 local_centre) {
  state_->Settings.CentreOfMass = local_centre;
  Regrouped();
}

void Body::SetInertia(Vec3 inertia) {
  state_->Settings.Inertia = inertia;
  Reweigh(*state_);
}

Vec3 Body::Velocity() const { return state_->Velocity(); }

Vec3 Body::Spin() const { return FromBullet(state_->Rigid.getAngularVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
  if (Stirs(*this, velocity)) state_->Rigid.setLinearVelocity(ToBullet(velocity));
}

void Body::SetSpin(Vec3 spin) {
  if (Stirs(*this, spin)) state_->Rigid.setAngularVelocity(ToBullet(spin));
}

void Body::AddForce(Vec3 force) {
  if (Stirs(*this, force)) state_->Force += force;
}

void Body::AddLocalForce(Vec3 force) { AddForce(Rotate(Self().Rotation(), force)); }

void Body::AddForceAt(Vec3 force, Vec3 world_point) {
  AddForce(force);
  // The arm runs from the centre of mass, not the object's origin: a push in line with that centre
  // turns nothing.
  AddTorque(Cross(world_point - Position() - Rotate(Self().Rotation(), state_->Centre), force));
}

void Body::AddTorque(Vec3 torque) {
  if (Stirs(*this, torque)) state_->Torque += torque;
}

void Body::AddLocalTorque(Vec3 torque) { AddTorque(Rotate(Self().Rotation(), torque)); }

void Body::AddExplosionForce(float force, Vec3 centre, float radius, float upward) {
  const Vec3 own_centre = Position() + Rotate(Self().Rotation(), state_->Centre);
  // With a radius of 10 and a distance of 4 the share is 0.6, so a force of 500 pushes with 300. A
  // radius of zero or less gives the full force at any distance. `upward` tilts the push but
  // leaves the share alone.
  const float share = radius > 0 ? Clamp01(1 - Distance(own_centre, centre) / radius) : 1;
  AddForce(Normalised(own_centre - centre + kUp * upward) * (force * share));
}

void Body::Sleep() {
  Halt(*state_);
  if (!std::exchange(state_->Held, true)) Regrouped();
}

void Body::WakeUp() {
  state_->Rigid.activate(true);
  if (std::exchange(state_->Held, false)) Regrouped();
}

bool Body::IsAsleep() const { return state_->Held || !state_->Rigid.isActive(); }

void Body::SwitchedOn() { state_->Physics.Add(*state_); }
void Body::SwitchedOff() { state_->Physics.Remove(*state_); }
void Body::Moved() { state_->Physics.NoteMoved(*state_); }
void Body::Regrouped() { state_->Physics.Rebuild(*state_); }

}  // namespace motti
