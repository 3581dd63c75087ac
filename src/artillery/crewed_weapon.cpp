/*
 * Keeps track of who holds the two crew posts of a weapon, and moves it under the player's hands:
 * carried ahead of him, turned about, or with its barrel pitched between limits.
 */
#include "artillery/crewed_weapon.h"

#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"

namespace motti {

Ref<Object> CrewedWeapon::TakePost(CrewPost post, Object& man) {
  CrewAt(post) = man;
  return post == CrewPost::kGunner ? CrewPosGunner : CrewPosArtillerist;
}

void CrewedWeapon::LeavePost(Object& man) {
  if (CrewGunner.Find() == &man) {
    CrewGunner = nullptr;
  } else if (CrewArtillerist.Find() == &man) {
    CrewArtillerist = nullptr;
  }
}

void CrewedWeapon::StandAheadOfPlayer() {
  constexpr float kArmsLength = 2;
  const PlayerMotor& player = *PlayerMotor::Instance;
  Self().SetPose(AboveGround(player.PlayerPos + player.Player->Forward() * kArmsLength), FromHeading(player.RotationY));
  // Held above a slope, it would otherwise gather speed for as long as he walks.
  if (const Ref<Body> body = Self().Get<Body>()) body->SetVelocity(kZero);
}

void CrewedWeapon::Traverse(float degrees) {
  const Vec3 angles = Self().Angles();
  Self().SetAngles({angles.x, angles.y + degrees, 0});
}

float CrewedWeapon::PitchWithin(PitchBand band, float pitch, float change) {
  // Angles run from 0 to 360, so down counts up from 0 and up counts down from 360. With Up 20 and
  // Down 5, pitches of 3 and 350 are inside; at 6 only a negative change passes, at 339 only a
  // positive one. The old pitch is tested, so a step may end beyond the limit.
  const bool inside = pitch < band.Down || pitch > 360 - band.Up;
  const bool returning = pitch > 180 ? change > 0 : change < 0;
  return inside || returning ? pitch + change : pitch;
}

}  // namespace motti
