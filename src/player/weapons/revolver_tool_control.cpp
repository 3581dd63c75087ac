/*
 * Fires the player's revolver and flares, and runs the revolver's cycle of shots, pauses and
 * reloading. A shot needs both ShotsLoaded and ReadyToFire: it clears ReadyToFire, and
 * RevolverReady sets it again, after a second while rounds remain or at the end of a full reload.
 * Both kinds of shot share DrawMuzzle for their aim and ShowShot for sound, animation and smoke.
 */
#include "player/weapons/revolver_tool_control.h"

#include "artillery/rounds/rocket_projectile.h"
#include "common/layers.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/skill_draw.h"
#include "player/weapons/musket_projectile.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"

namespace motti {
namespace {

void ShowButtons(bool fire, bool reload) {
  GameMainUI::Instance->RevolverFireButton->Self().SetShown(fire);
  GameMainUI::Instance->RevolverReloadButton->Self().SetShown(reload);
}

}  // namespace

void RevolverToolControl::FireRevolver() {
  // Skills are read again at each pull of the trigger, so a rise since the last one counts for
  // this shot's spread and for the next reload.
  ApplySkills();
  if (ShotsLoaded <= 0 || !ReadyToFire) return;
  --ShotsLoaded;
  const Pose muzzle = DrawMuzzle();
  MusketProjectile& bullet = *Spawn(BulletPrefab, muzzle.Position).Get<MusketProjectile>();
  bullet.ShotByPlayer = bullet.ShotByPlayerRevolver = true;
  bullet.Launch(PlayerSide(), muzzle.Position, muzzle.Rotation, 850);
  ShowShot();
  ReadyToFire = false;
  // After the last round no timed RevolverReady is started, so ReadyToFire stays false and only
  // the reload button shows until AllShotsReloaded runs.
  ShotsLoaded == 0 ? ShowButtons(false, true) : RevolverNotReady();
}

void RevolverToolControl::StartReloadingAllShots() {
  ShowButtons(false, false);
  CallAfter<&RevolverToolControl::AllShotsReloaded>(ReloadTime);
}

// A flare neither spends ShotsLoaded nor waits for ReadyToFire. It takes RevolverAccuracy as it
// last stood, since ApplySkills is not called here.
void RevolverToolControl::FireFlare() {
  const Pose muzzle = DrawMuzzle();
  Object& flare = Spawn(FlarePrefab, muzzle.Position, muzzle.Rotation);
  flare.SetLayer(layers::Bullets(PlayerSide()));
  flare.Get<Body>()->AddLocalForce(kForward * 20000.0f);
  RocketProjectile& record = *flare.Get<RocketProjectile>();
  record.ShotByPlayer = true;
  record.FlareType = FlareType;
  ShowShot();
}

Loop RevolverToolControl::ReloadSkillGainTimer() {
  while (true) {
    co_await Seconds(1);
    DrawSkillGain({{&SkillManager::Reload, 0.2f, "Reload skill+"}});
  }
}

void RevolverToolControl::Created() { (FlarePistol ? FlarePistolInstance : Instance) = this; }

void RevolverToolControl::Started() {
  for (const Side side : kBothSides) GameMainUI::Instance->RevolverTexts(side)->SetShown(side == PlayerSide());
  AllShotsReloaded();
  ReloadTime = BySide(PlayerSide(), 18, 12);
}

void RevolverToolControl::Frame() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // A speed of 5 gives 1.0. Below a speed of 2 the value holds at 0.4, so the animation does not
  // come to a stop.
  if (!player.Aiming) RevolverAnimator->SetFloat("WalkSpeed", Clamp(player.Speed * 0.2f, 0.4f, 10));
}

void RevolverToolControl::ApplySkills() {
  const SkillManager& skills = *SkillManager::Instance;
  // At skill 100 the spread falls from 2.5 to 1.0 degrees, and a full reload from 18 to 12 seconds
  // for the Finnish side or from 12 to 8 for the Soviet.
  RevolverAccuracy = 2.5f - 0.015f * skills.Revolver;
  ReloadTime = BySide(PlayerSide(), 18 - 0.06f * skills.Reload, 12 - 0.04f * skills.Reload);
}

Pose RevolverToolControl::DrawMuzzle() const {
  return {Position() + Self().Forward() - Self().Up() * 0.08f,
          Self().Rotation() * FromAngles(random::Offset(Vec3(RevolverAccuracy)))};
}

void RevolverToolControl::ShowShot() {
  PlayerMotor::Instance->MusketAudioSource->PlayOnce(SoundClips::Instance->MusketSpringfieldFire);
  RevolverAnimator->SetBool("Fire", true);
  for (const Ref<Object> effect : {RevolverSmokeParticles, RevolverSmokeLingerParticles, RevolverFireParticles}) {
    effect->Replay();
  }
  CallAfter<&RevolverToolControl::InvokeRevolverFireParticlesOff>(0.8f);
  CallAfter<&RevolverToolControl::InvokeRevolverSmokeLingerParticlesOff>(5);
}

void RevolverToolControl::AllShotsReloaded() {
  ShotsLoaded = BySide(PlayerSide(), 9, 6);
  RevolverReady();
}

void RevolverToolControl::RevolverReady() {
  PlayerMotor::Instance->ReloadingRevolver = false;
  ShowButtons(true, false);
  ReadyToFire = true;
}

void RevolverToolControl::RevolverNotReady() {
  PlayerMotor::Instance->ReloadingRevolver = true;
  CallAfter<&RevolverToolControl::RevolverReady>(1);
}

}  // namespace motti
