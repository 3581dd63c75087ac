/*
 * Binds each template name to a function that fits out the root object handed to it. The shell
 * gets a projectile component, a speaker, a scaled model and a tracer. The rocket is left wholly
 * to the settings given to MakeRocket, and the burning oil is a small body that carries a fire and
 * removes itself.
 */
#include "content/vehicles/vehicle_rounds.h"

#include "artillery/rounds/cannon_projectile.h"
#include "common/layers.h"
#include "content/effects/effects.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_looks.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"

namespace motti {
namespace {

// A gun's push gives it some 360 m/s.
void BuildTankRound(Object& root) {
  auto& round = root.Add<CannonProjectile>();
  MakeMunition(round, 3);
  round.ProjectilesExplodeOnImpact = true;
  round.ExplosionShellDmgColPrefab = &templates::kShellBlast;
  round.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kWhistle);
  // The model sits on a child so that the scale squashes it alone and not the root with its
  // tracer. The rocket model is 1.7 long, so 0.25 leaves a stub of about 0.43.
  Object& shot = root.AddChild("Shot");
  shot.SetLocalScale({0.7f, 0.7f, 0.25f});
  round.MeshRendererProjectile = shot.Add<ModelView>(models::kRampRocket);
  round.TrailRendererProjectile = AddTracer(root, 0.2f);
}

// It burns out at 66 m/s, which carries it as far as a launcher's crew reckons.
void BuildRampRocket(Object& root) {
  MakeRocket(root, models::kRampRocket,
             {.Force = 3500, .BurnTime = 0.32f, .Inaccuracy = 20, .Mass = 10, .FuseTime = 12, .Tail = 0.8f});
}

void BuildFlamesOnGround(Object& root) {
  root.SetLayer(layers::kDebris);
  root.Add<Collider>(Shape::Sphere(0.15f), 1.0f);
  // With its rotation frozen the ball cannot roll, so the fire on it stays upright.
  root.Add<Body>(BodySettings{.Mass = 2, .Drag = 0.3f, .Constraints = kRotationFrozen});
  root.Add<Emitter>(effects::kCampFire).Scale = 1.4f;
  root.DestroyAfter(7);
}

}  // namespace

const Template templates::kTankRound("TankRound", BuildTankRound);
const Template templates::kRampRocket("RampRocket", BuildRampRocket);
const Template templates::kFlamesOnGround("FlamesOnGround", BuildFlamesOnGround);

}  // namespace motti
