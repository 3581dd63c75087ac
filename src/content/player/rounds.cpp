/*
 * Builds the templates for what the player's hand weapons fire, and for the shell that falls on a
 * deserter. Bullets are put together on their own, while shots and rockets each go through a
 * shared helper that adds the projectile component, its blast and its sound or tracer. The
 * builders then adjust what the helper returns, so their settings have to follow the helper's
 * call.
 */
#include "content/player/rounds.h"

#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/rocket_projectile.h"
#include "common/layers.h"
#include "content/artillery/rounds.h"
#include "content/effects/effects.h"
#include "content/models/firearms.h"
#include "content/models/hand_tools.h"
#include "content/models/palette.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/kit.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"
#include "player/weapons/flare_pistol_projectile_control.h"
#include "player/weapons/musket_projectile.h"

namespace motti {
namespace {

const Model kBulletModel{"Bullet", [](Kit& kit) {
                           // The tip is at the origin and the 0.03 of length lies behind it, so
                           // the object's position marks the front of the bullet.
                           kit.Rod(palette::kBrass, {0, 0, -0.03f}, kZero, 0.005f, 0.001f, 4);
                         }};

// The player's rifle gives it 400 m/s, and a soldier's 800.
void BuildBullet(Object& root) {
  root.SetLayer(layers::kFinnishBullets);
  root.Add<Collider>(Shape::Sphere(0.01f));
  MusketProjectile& bullet = root.Add<MusketProjectile>();
  // At 800 m/s it covers 8 m in a hundredth of a second, with a radius of 0.01. Unless its path is
  // swept, it would pass through thin things between two steps.
  bullet.ProjectileRigidbody = root.Add<Body>(BodySettings{.Mass = 0.05f, .Swept = Sweep::kOneContact});
  bullet.Renderer = root.Add<ModelView>(kBulletModel);
  bullet.TrailRenderer = AddTracer(root);
}

CannonProjectile& MakeShot(Object& root, ShellType type, float mass) {
  auto& shot = root.Add<CannonProjectile>();
  MakeMunition(shot, mass);
  shot.ProjectileType = type;
  shot.ProjectilesExplodeOnImpact = true;
  shot.ExplosionShellDmgColPrefab = &templates::kShellBlast;
  shot.MeshRendererProjectile = root.Add<ModelView>(kBulletModel);
  shot.TrailRendererProjectile = AddTracer(root, 0.1f);
  return shot;
}

// Shots keep a pointer to this template, so it has to live at namespace scope and not inside the
// builder.
const Template kSparks("AntiTankSparks", [](Object& root) { root.Add<Emitter>(effects::kMetalImpact).Scale = 3; });

// It leaves at 600 m/s.
void BuildAntiTankBullet(Object& root) {
  CannonProjectile& bullet = MakeShot(root, ShellType::kSolid, 1);
  bullet.L39LahtiAP = true;
  bullet.ExplosionParticleSystem = &kSparks;
  // Sparks stand in for the burst, and no smoke lingers. Both lines follow MakeShot so that they
  // hold whatever it has set.
  bullet.ExplosionSmokeLingerParticleSystem = nullptr;
}

RocketProjectile& MakeRocket(Object& root, float mass) {
  auto& rocket = root.Add<RocketProjectile>();
  MakeMunition(rocket, mass);
  rocket.FuseTime = 6;
  rocket.ExplosionShellDmgColPrefab = &templates::kShellBlast;
  rocket.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kCannon, clips::kRocketFlight);
  // The child starts empty. MakeAntiTankRocket hangs a model on it, while a flare leaves it bare
  // and shows just its effects.
  rocket.RocketMeshes = root.AddChild("Warhead");
  return rocket;
}

// The launcher's push is all the speed that it gets.
RocketProjectile& MakeAntiTankRocket(Object& root, float mass) {
  RocketProjectile& rocket = MakeRocket(root, mass);
  rocket.RocketMeshes->Add<ModelView>(models::kPanzerfaustWarhead);
  // Turned by 180 degrees, so that the flame points backwards from the flight.
  Emitter& flame = AddEffect(root, "Flame", effects::kRocketTrail, kZero, {0, 180, 0});
  flame.Scale = 0.4f;
  rocket.RocketFireParticles = flame.Self();
  return rocket;
}

// It leaves at 50 m/s, and burns on where it lands: it bursts like a smoke rocket, which digs no crater.
void BuildFlare(Object& root) {
  RocketProjectile& flare = MakeRocket(root, 8);
  flare.ProjectileType = RocketKind::kFlare;
  flare.Nebelwerfer41Nebel = true;
  // Scales the volume that AddSpeaker gave, so the speaker must already be in place, as MakeRocket
  // sees to.
  flare.ShellIncomingAudioSource->Volume *= 0.3f;
  flare.RefFlarePistolProjectileControl = root.Add<FlarePistolProjectileControl>();
  flare.RocketFireParticles = AddEffect(root, "Sparks", effects::kFuse).Self();
  // The template is not told who fires it, so each flare carries both colours, hidden.
  flare.FlareAirSupportParticlesFIN = AddHiddenEffect(root, "GreenFlare", effects::kGreenFlare);
  flare.FlareAirSupportParticlesRUS = AddHiddenEffect(root, "RedFlare", effects::kRedFlare);
  AddSmokeTrail(root);
}

}  // namespace

namespace templates {

const Template kBullet{"Bullet", BuildBullet};
const Template kAntiTankBullet{"AntiTankBullet", BuildAntiTankBullet};
const Template kPanzerfaustRocket60{"PanzerfaustRocket60", [](Object& root) { MakeAntiTankRocket(root, 2); }};
const Template kPanzerschreckRocket{
    "PanzerschreckRocket", [](Object& root) { MakeAntiTankRocket(root, 2.2f).PanzerschreckRPzB54Type = true; }};
const Template kSignalFlare{"SignalFlare", BuildFlare};
const Template kBoundaryShell{"BoundaryShell", [](Object& root) { MakeShot(root, ShellType::kShell, 10); }};

}  // namespace templates
}  // namespace motti
