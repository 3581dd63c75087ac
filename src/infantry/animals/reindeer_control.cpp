/*
 * Draws a reindeer's hit points, meat and voice at the start, and turns it into a carcass once.
 * Death stops the brain before the body, since a running brain could set the motor going again.
 */
#include "infantry/animals/reindeer_control.h"

#include "common/tags.h"
#include "infantry/animals/reindeer_ai.h"
#include "infantry/animals/reindeer_motor.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"

namespace motti {

void ReindeerControl::ReindeerDeath() {
  if (std::exchange(Dead, true)) return;
  Self().SetTag(tags::kCorpse);
  RefReindeerAI->StopAllLoops();
  RefReindeerAI->Disable();
  // Comes before the animator is switched off, because it still sets the animator's speed.
  RefReindeerMotor->Deactivate();
  RefReindeerMotor->Disable();
  RefReindeerMotor->ReindeerAnimator->Disable();
  DisablePhysics();
  DestroyDelay();
}

void ReindeerControl::Started() {
  HP = random::Float(85, 100);
  Meat = random::Int(3, 6);
  ReindeerAudioSource->Pitch = random::Float(0.9f, 1.1f);
}

void ReindeerControl::DisablePhysics() {
  const ReindeerMotor& body = *RefReindeerMotor;
  body.ReindeerRigidBody->Sleep();
  body.ReindeerRigidBody->SetKinematic(true);
  body.ReindeerCapsuleCollider->Disable();
  body.ReindeerSphereCollider->Disable();
  const Vec3 angles = Self().Angles();
  Self().SetAngles({angles.x, angles.y, -90});
}

void ReindeerControl::DestroyDelay() { CallAfter<&ReindeerControl::DestroyCorpseIfInvisible>(random::Int(45, 60)); }

// The holder goes with it.
void ReindeerControl::DestroyCorpseIfInvisible() {
  // A carcass in view waits another 45 to 60 seconds, so that it does not vanish before the
  // player's eyes.
  Self().GetInChildren<ModelView>()->IsDrawn() ? DestroyDelay() : Self().Parent()->Destroy();
}

}  // namespace motti
