/*
 * Turns a crewed, attacking weapon to face its brain's target on the level, and has the brain time
 * the reload when the player operates it.
 */
#include "artillery/aimed_weapon.h"

#include "artillery/fire_control.h"

namespace motti {

void AimedWeapon::Aim() {
  const Ref<Object> target = Brain().TargetMain;
  if (IsCrewed() && Opmode == GunOpmode::kAttack && target) TurnTo(*target);
}

void AimedWeapon::TurnTo(const Object& target) { Self().FaceAlong(Level(target.Position() - Position())); }

void AimedWeapon::BeginPlayerReload() {
  if (!PlayerOperating) return;
  PlayerReloaded = false;
  Brain().StartLoop<&FireControl::PlayerReloadTimer>();
}

}  // namespace motti
