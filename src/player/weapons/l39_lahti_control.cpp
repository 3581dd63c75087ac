/*
 * Once a second each rifle checks whether the player stands within two metres. On a change it
 * shows or hides one offer that all rifles share, and it names itself in the manager as the active
 * one. Fire is independent of this and relies on the prefab carrying a body and a projectile
 * component.
 */
#include "player/weapons/l39_lahti_control.h"

#include "artillery/rounds/cannon_projectile.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {

void L39LahtiControl::Fire() {
  Object& bullet = Spawn(L39ProjectilePrefab, BulletSpawnPos->Position(), Self().Rotation());
  bullet.Turn(random::Offset(Vec3(0.1f)));
  bullet.Get<Body>()->AddLocalForce(kForward * 30000.0f);
  bullet.Get<CannonProjectile>()->ShotByPlayer = true;
  SoundSources2D::Instance->PlaySound(SoundClips::Instance->AntiTankRifleFire, 0.7f, 1.2f);
  FireParticles->Show();
  CallAfter<&L39LahtiControl::FireParticlesOff>(0.1f);
}

void L39LahtiControl::Started() { StartLoop<&L39LahtiControl::MainTimer>(); }

Loop L39LahtiControl::MainTimer() {
  while (true) {
    co_await Seconds(1);
    CheckPlayerNear();
  }
}

void L39LahtiControl::CheckPlayerNear() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  Object& offer = *GameMainUI::Instance->L39LahtiUI;
  Ref<Object>& active = L39LahtiManager::Instance->ActiveL39Lahti;
  // The exchange keeps the former answer, so only a rifle he has just left can withdraw the offer.
  const bool was_near = std::exchange(PlayerNear, DistanceSquared(Position(), player.PlayerPos) < Squared(2));
  if (PlayerNear) {
    if (player.L39LahtiCarried || player.L39LahtiOperating || offer.IsShown()) return;
    offer.Show();
    active = Self();
  } else if (was_near && offer.IsShown()) {
    offer.Hide();
    // Another rifle's claim stays untouched.
    if (active == Self()) active = nullptr;
  }
}

}  // namespace motti
