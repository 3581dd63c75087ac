#include "content/aircraft/ordnance.h"

#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "content/aircraft/airframes.h"
#include "content/artillery/rounds.h"
#include "content/effects/effects.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"

namespace motti {
namespace {

const Template kShotImpact("AirplaneShotImpact",
                           [](Object& root) { root.Add<Emitter>(effects::kSnowImpact).Scale = 4; });
const Template kShotBlast("AirplaneShotBlast", [](Object& root) {
  root.Add<CannonShellDmgCol>().BlastRadius = 3;
  root.Add<Trigger>(Shape::Sphere(3));
});
const Template kBombBurst("AirplaneBombBurst", [](Object& root) { root.Add<Emitter>(effects::kLargeBurst); });
const Template kBombSmoke("AirplaneBombSmoke", [](Object& root) { root.Add<Emitter>(effects::kLargeBurstSmoke); });

// A shot ends wherever it strikes, but is too small to dig a crater.
class SpentOnImpact final : public Component {
  void Hit(const Contact&) override { Self().Get<CannonProjectile>()->ExplodeShell(); }
};

// A falling bomb turns its nose the way it is going.
class Weathercock final : public Component {
  void Frame() override {
    const Vec3 velocity = Self().Parent()->Get<Body>()->Velocity();
    if (Length(velocity) > 5) Self().FaceAlong(velocity);
  }
};

// A gun's push gives it some 500 m/s.
void BuildShot(Object& root) {
  auto& shot = root.Add<CannonProjectile>();
  root.Add<SpentOnImpact>();
  root.Add<Collider>(Shape::Sphere(0.05f));
  shot.ProjectileRigidbody = root.Add<Body>(BodySettings{.Mass = 3, .Swept = Sweep::kOneContact});
  shot.AirplaneMG = true;
  shot.ExplosionParticleSystem = &kShotImpact;
  shot.ExplosionShellDmgColPrefab = &kShotBlast;
  shot.MeshRendererProjectile = root.Add<ModelView>();
  shot.TrailRendererProjectile = AddTracer(root, 0.22f);
}

void BuildBomb(Object& root) {
  auto& bomb = root.Add<CannonProjectile>();
  MakeMunition(bomb, 50);
  root.Get<Collider>()->Disable();  // until it has left the airplane
  bomb.ProjectileType = ShellType::kShell;
  bomb.AirplaneBomb = bomb.ProjectilesExplodeOnImpact = bomb.Gun42PounderType = true;
  bomb.ShellExplosionAudioSource->Clip = &clips::kHeavyExplosion;
  bomb.ExplosionShellDmgColPrefab = &templates::kShellBlast;
  bomb.ExplosionParticleSystem = &kBombBurst;
  bomb.ExplosionSmokeLingerParticleSystem = &kBombSmoke;
  Object& casing = root.AddChild("Casing");
  casing.Add<Weathercock>();
  bomb.MeshRendererProjectile = casing.Add<ModelView>(models::kAerialBomb);
}

// It leaves the rail at 100 m/s, and comes down through the line of sight about 300 m ahead.
void BuildRocket(Object& root) {
  MakeRocket(root, models::kAerialRocket, {.Force = 600, .BurnTime = 1.2f, .Inaccuracy = 4, .Mass = 5, .FuseTime = 10});
}

}  // namespace

const Template templates::kAirplaneShot("AirplaneShot", BuildShot);
const Template templates::kAirplaneBomb("AirplaneBomb", BuildBomb);
const Template templates::kAirplaneRocket("AirplaneRocket", BuildRocket);

}  // namespace motti
