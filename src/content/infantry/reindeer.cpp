/*
 * Builds two reindeer templates that share one builder and differ only in coat. The builder hangs
 * the animal under a plain holder, gives it a body, colliders, a mind and a voice, and ties these
 * components to one another by reference once they exist.
 */
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/figures/animals.h"
#include "content/infantry/anatomy.h"
#include "content/infantry/animals.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "infantry/animals/reindeer_ai.h"
#include "infantry/animals/reindeer_control.h"
#include "infantry/animals/reindeer_ctrl.h"
#include "infantry/animals/reindeer_motor.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace motti {
namespace {

template <Animal kCoat>
void Reindeer(Object& holder) {
  Object& animal = holder.AddChild("Animal");
  animal.SetTag(tags::kReindeer);
  ReindeerMotor& body = animal.Add<ReindeerMotor>();
  body.ReindeerAnimator = AddAnimalFigure(animal, kCoat).Movement;
  body.ReindeerRigidBody = animal.Add<Body>(BodySettings{.Mass = 120, .Drag = 1, .Constraints = kRotationFrozen});
  body.ReindeerCapsuleCollider = animal.Add<Collider>(Shape::Capsule(0.35f, 1.7f, {0, 0.9f, 0.1f}, {90, 0, 0}));
  // A ball of radius 0.3 centred 0.3 up just touches the animal's origin, while the underside of
  // the lying capsule stays at 0.9 - 0.35 = 0.55. The feet therefore meet level ground before the
  // trunk does.
  body.ReindeerSphereCollider = animal.AddChild("Feet").Add<Collider>(Shape::Sphere(0.3f, kUp * 0.3f), kFooting);

  ReindeerControl& life = animal.Add<ReindeerControl>();
  life.RefReindeerAI = animal.Add<ReindeerAI>();
  life.ReindeerAudioSource = AddSpeaker(animal, SoundKind::kAmbience, clips::kReindeerGrunts);
  life.BloodSplatterParticles = AddHiddenEffect(animal, "Blood", effects::kBlood);

  // The switch sits on the holder, not on the animal it refers to.
  ReindeerCTRL& distance_switch = holder.Add<ReindeerCTRL>();
  distance_switch.Reindeer = animal;
  distance_switch.RefReindeerControl = body.RefReindeerControl = life;
  // This reaches through RefReindeerAI, so the mind must have been added and stored before this
  // point.
  distance_switch.RefReindeerMotor = life.RefReindeerMotor = life.RefReindeerAI->RefReindeerMotor = body;
}

}  // namespace

namespace templates {

const Template kReindeer{"Reindeer", Reindeer<Animal::kReindeer>};
const Template kReindeerTransport{"ReindeerTransport", Reindeer<Animal::kPaleReindeer>};

}  // namespace templates

}  // namespace motti
