/*
 * Assembles the templates for shells, bombs, canister balls and rockets, with the blasts and
 * visual effects they set off. A round's builder adds its projectile component, passes it to
 * MakeMunition for the collider, body and default burst, and then overwrites the fields in which
 * it differs, so the defaults have to come first. Shells go through MakeShell, bombs through
 * MakeBomb and rockets through MakeRocket. Rounds point at blast and effect templates instead of
 * holding objects; those templates are constants at namespace scope and outlive the rounds.
 */
#include "content/artillery/rounds.h"

#include "artillery/launchers/rocket_control.h"
#include "artillery/rounds/aa_cannon_shell_dmg_col.h"
#include "artillery/rounds/cannon_case_shot_dmg_col.h"
#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "artillery/rounds/mortar_projectile.h"
#include "artillery/rounds/rocket_projectile.h"
#include "content/artillery/gun_looks.h"
#include "content/effects/effects.h"
#include "content/sounds/guns.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"

namespace motti {
namespace {

// The trigger and BlastRadius take the same number, so that one can't be changed without the
// other. The component is returned for further settings, such as the flag on kCoehornBlast.
template <class Blast>
Blast& MakeBlast(Object& root, float radius) {
  root.Add<Trigger>(Shape::Sphere(radius));
  Blast& blast = root.Add<Blast>();
  blast.BlastRadius = radius;
  return blast;
}

const Template kHeavyBlast("HeavyBlast", [](Object& root) { MakeBlast<CannonShellDmgCol>(root, 15); });
const Template kMortarBlast("MortarBlast", [](Object& root) { MakeBlast<CannonShellDmgCol>(root, 10); });
const Template kCoehornBlast("CoehornBlast",
                             [](Object& root) { MakeBlast<CannonShellDmgCol>(root, 8).MortarCoehornType = true; });
const Template kCaseShotBlast("CaseShotBlast", [](Object& root) { MakeBlast<CannonCaseShotDmgCol>(root, 12); });

// Crews hardly lead their target, so flak scratches an airplane well beyond the radius where it hurts.
void MakeFlakBlast(Object& root) {
  // Unlike in MakeBlast, this radius goes to the trigger alone. The light version keeps the
  // BlastRadius of the class, and the heavy one sets its own afterwards.
  constexpr float kSplinterReach = 50;
  root.Add<Trigger>(Shape::Sphere(kSplinterReach));
  root.Add<AACannonShellDmgCol>();
}
const Template kLightFlakBlast("LightFlakBlast", MakeFlakBlast);
// Two blasts in one: the flak component on the root, with its trigger of 50, and an ordinary shell
// blast of 8 on a child, which gives the second trigger an object of its own. Get finds the
// component only because MakeFlakBlast has just added it.
const Template kHeavyFlakBlast("HeavyFlakBlast", [](Object& root) {
  MakeFlakBlast(root);
  root.Get<AACannonShellDmgCol>()->BlastRadius = 8;
  MakeBlast<CannonShellDmgCol>(root.AddChild("OnTheGround"), 8);
});

// Only the man that it lands on is hurt.
const Template kSmokeBlast("SmokeBlast", [](Object& root) {
  root.Add<Trigger>(Shape::Sphere(0.3f));
  root.Add<CannonShellDmgCol>();
});

// The effect is a template argument, so each instance is a plain function that can be handed to a
// Template by name, with nothing to capture.
template <const Effect& kEffect>
void Show(Object& root) {
  root.Add<Emitter>(kEffect);
}
const Template kLargeBurst("LargeBurst", Show<effects::kLargeBurst>);
const Template kLargeBurstSmoke("LargeBurstSmoke", Show<effects::kLargeBurstSmoke>);
const Template kBurst("ShellBurst", Show<effects::kMediumBurst>);
const Template kBurstSmoke("ShellSmoke", Show<effects::kSmallBurstSmoke>);
// A round that falls into the water throws it up with a rush.
const Template kSplash("ShellSplash", [](Object& root) {
  Show<effects::kSplash>(root);
  AddSound(root, SoundKind::kBlast, clips::kWaterSplash);
});
const Template kSmallBurst("SmallBurst", Show<effects::kSmallBurst>);
const Template kFlakPuff("FlakPuff", Show<effects::kFlakPuff>);
const Template kSmokeScreen("SmokeScreen", Show<effects::kSmokeScreen>);
const Template kBallImpact("BallImpact", Show<effects::kEarthImpact>);

// Returns the shell so that the caller can replace the burst, smoke or sound. A `tracer_width` of
// 0 leaves it without a tracer. Each shell made here gets kCaseShotBlast beside its own blast.
CannonProjectile& MakeShell(Object& root, const Template& blast, float tracer_width) {
  auto& shell = root.Add<CannonProjectile>();
  // Has to precede the drag below, which reaches through the body that this call creates.
  MakeMunition(shell, 5);
  shell.ProjectileRigidbody->SetDrag(0.02f);
  shell.ProjectilesExplodeOnImpact = true;
  shell.ExplosionShellDmgColPrefab = &blast;
  shell.ExplosionCaseShotDmgColPrefab = &kCaseShotBlast;
  shell.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kWhistle);
  shell.MeshRendererProjectile = root.AddChild("Shell").Add<ModelView>(models::kShell);
  if (tracer_width > 0) shell.TrailRendererProjectile = AddTracer(root, tracer_width);
  return shell;
}

// The new clip goes into the speaker that MakeMunition has already made; the burst and smoke
// replace its defaults.
void BuildHeavyShell(Object& root) {
  CannonProjectile& shell = MakeShell(root, kHeavyBlast, 0.4f);
  shell.Gun42PounderType = true;
  shell.ShellExplosionAudioSource->Clip = &clips::kHeavyExplosion;
  shell.ExplosionParticleSystem = &kLargeBurst;
  shell.ExplosionSmokeLingerParticleSystem = &kLargeBurstSmoke;
}

template <const Template& kBlast>
void BuildFlakShell(Object& root) {
  CannonProjectile& shell = MakeShell(root, kBlast, 0.25f);
  shell.AntiAirShell40mm = true;
  shell.ShellExplosionAudioSource->Clip = &clips::kGrenadeExplosion;
  // Takes away the default burst, so that only the puff in the smoke's place is left.
  shell.ExplosionParticleSystem = nullptr;
  shell.ExplosionSmokeLingerParticleSystem = &kFlakPuff;
}

// It leaves at 125 m/s, and skips along the ground.
void BuildCanisterBall(Object& root) {
  // Built on MakeMunition directly, because MakeShell would add blasts, a whistle and a separate
  // child for the model.
  auto& ball = root.Add<CannonProjectile>();
  MakeMunition(ball, 1);
  ball.ExplosionParticleSystem = &kBallImpact;
  // These nulls undo defaults of MakeMunition and would be lost if they were set before it.
  ball.ExplosionSmokeLingerParticleSystem = nullptr;
  ball.ShellExplosionAudioSource = nullptr;
  ball.MeshRendererProjectile = root.Add<ModelView>(models::kCanisterBall);
  ball.TrailRendererProjectile = AddTracer(root, 0.08f);
}

// It appears at rest over its place, and whistles as it drops.
void BuildBarrageShell(Object& root) {
  CannonProjectile& shell = MakeShell(root, kMortarBlast, 0);
  shell.ProjectileType = ShellType::kShell;
  // A quarter turn about x stands the model along its fall. Only the child that MakeShell made is
  // turned, so the root keeps its orientation.
  shell.MeshRendererProjectile->Self().SetLocalAngles({90, 0, 0});
}

// The burst and its smoke stay as MakeMunition sets them; bombs differ from one another here only
// in mass and blast.
void MakeBomb(Object& root, float mass, const Template& blast) {
  auto& bomb = root.Add<MortarProjectile>();
  MakeMunition(bomb, mass);
  bomb.ExplosionMortarDmgColPrefab = &blast;
  bomb.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kWhistle, clips::kMortarWhistle);
  bomb.Renderer = root.Add<ModelView>(models::kShell);
  bomb.TrailRend = AddSmokeTrail(root);
}

// The rockets of stands and salvo launchers, which roar louder and longer than a hand-held one's.
RocketProjectile& MakeStandRocket(Object& root, const Model& look, const RocketBuild& build) {
  // MakeRocket has already made the flight speaker, so only its clip is exchanged.
  RocketProjectile& rocket = MakeRocket(root, look, build);
  rocket.ShellIncomingAudioSource->Clip = &clips::kSalvoRocketFlight;
  return rocket;
}

// With the launcher's push, this carries it as far as the crew reckons.
constexpr RocketBuild kSalvoMotor{.Force = 50, .BurnTime = 0.5f, .Inaccuracy = 40};

// It shares kSalvoMotor with kSalvoRocket, so a change to the motor alters both. The blast that
// MakeRocket gives is replaced by the tiny one, and the lingering smoke by the screen.
void BuildSmokeRocket(Object& root) {
  RocketProjectile& rocket = MakeStandRocket(root, models::kSalvoRocket, kSalvoMotor);
  rocket.Nebelwerfer41Nebel = true;
  rocket.ExplosionShellDmgColPrefab = &kSmokeBlast;
  rocket.ExplosionParticleSystem = &kSmallBurst;
  rocket.ExplosionSmokeLingerParticleSystem = &kSmokeScreen;
}

}  // namespace

// Call this straight after adding the component: it overwrites each munition field named below,
// and it adds a new collider, body and speaker whenever it runs.
void MakeMunition(Munition& munition, float mass) {
  Object& root = munition.Self();
  root.Add<Collider>(Shape::Sphere(0.05f));
  // Swept, because the collider is only 0.1 m across. At 198 m/s a round covers 3.3 m in a
  // sixtieth of a second, so a test of its end positions alone could miss a wall.
  munition.ProjectileRigidbody = root.Add<Body>(BodySettings{.Mass = mass, .Swept = Sweep::kBouncing});
  munition.ExplosionParticleSystem = &kBurst;
  munition.ExplosionSmokeLingerParticleSystem = &kBurstSmoke;
  munition.WaterSplashPrefab = &kSplash;
  munition.ShellExplosionAudioSource = AddSpeaker(root, SoundKind::kBlast);
}

RocketProjectile& MakeRocket(Object& root, const Model& look, const RocketBuild& build) {
  auto& rocket = root.Add<RocketProjectile>();
  MakeMunition(rocket, build.Mass);
  rocket.ProjectileRigidbody->SetDrag(build.Drag);
  rocket.RocketForce = build.Force;
  rocket.PropulsionBurnTime = build.BurnTime;
  rocket.Inaccuracy = build.Inaccuracy;
  // Only an absent value falls back on the launchers' constant; a FuseTime of 0 counts as given.
  rocket.FuseTime = build.FuseTime.value_or(RocketControl::kFuseTime);
  rocket.ExplosionShellDmgColPrefab = &templates::kShellBlast;
  rocket.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kCannon, clips::kRocketFlight);
  rocket.RocketMeshes = root.AddChild("Rocket");
  rocket.RocketMeshes->Add<ModelView>(look);
  // With the default Tail of 0.5 the flame sits at z = -0.5, and the half turn about y makes it
  // blow backwards.
  rocket.RocketFireParticles =
      AddEffect(root, "Flame", effects::kRocketTrail, kForward * -build.Tail, {0, 180, 0}).Self();
  return rocket;
}

namespace templates {

// MakeRocket uses this as its default too, so a new radius changes the rockets that keep it as
// well as the field shell.
const Template kShellBlast("ShellBlast", [](Object& root) { MakeBlast<CannonShellDmgCol>(root, 8); });

// It leaves a field gun at 198 m/s, and lands near where the crew reckons.
const Template kFieldShell("FieldShell", [](Object& root) { MakeShell(root, kShellBlast, 0.25f); });
const Template kHeavyShell("HeavyShell", BuildHeavyShell);
const Template kLightFlakShell("LightFlakShell", BuildFlakShell<kLightFlakBlast>);
const Template kHeavyFlakShell("HeavyFlakShell", BuildFlakShell<kHeavyFlakBlast>);
const Template kCanisterBall("CanisterBall", BuildCanisterBall);
const Template kBarrageShell("BarrageShell", BuildBarrageShell);

// The first carries 95 m at the steepest and 550 m at 45 degrees; the second half as far.
const Template kMortarBomb("MortarBomb", [](Object& root) { MakeBomb(root, 15, kMortarBlast); });
const Template kCoehornBomb("CoehornBomb", [](Object& root) { MakeBomb(root, 6, kCoehornBlast); });

const Template kSalvoRocket("SalvoRocket",
                            [](Object& root) { MakeStandRocket(root, models::kSalvoRocket, kSalvoMotor); });
const Template kSalvoSmokeRocket("SalvoSmokeRocket", BuildSmokeRocket);
// What isn't named here keeps the defaults of RocketBuild: no burn time, no inaccuracy, a mass of
// 2 and the launchers' fuse.
const Template kFinnishStandRocket("FinnishStandRocket", [](Object& root) {
  MakeStandRocket(root, models::kStickRocket, {.Force = 150, .Drag = 0.1f});
});
// Designated initialisers have to follow the order of the members, which is why Drag comes last.
const Template kSovietStandRocket("SovietStandRocket", [](Object& root) {
  MakeStandRocket(root, models::kSalvoRocket, {.Force = 300, .BurnTime = 1, .Inaccuracy = 10, .Drag = 0.1f});
});

}  // namespace templates
}  // namespace motti
