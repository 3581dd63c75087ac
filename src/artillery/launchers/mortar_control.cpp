/*
 * Fires one round along the barrel, for the crew or the player, and tells a crew's round where its
 * target stands.
 */
#include "artillery/launchers/mortar_control.h"

#include "artillery/launchers/mortar_ai.h"
#include "artillery/muzzle_effects.h"
#include "artillery/rounds/mortar_projectile.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"

namespace motti {

void MortarControl::FireMortar() {
  // A mortar without a brain gets the long clearance too.
  const float clearance = !RefMortarAI || RefMortarAI->MortarSchoonerType ? 6 : 1.25f;  // of a schooner's rigging
  MortarRound = Spawn(MortarProjectilePrefab, Barrel->Position() + Barrel->Forward() * clearance, Barrel->Rotation());
  MortarProjectile& round = *MortarRound->Get<MortarProjectile>();
  const float charge = CoehornMortar ? random::Float(15000, 16000) : random::Float(54000, 56000);
  round.ProjectileRigidbody->AddForce(MortarRound->Forward() * charge);
  if (!CoehornMortar) MortarAudioSource->Play();

  round.ShotByPlayer = PlayerOperating;
  if (!CoehornMortar && !PlayerOperating && RefMortarAI && RefMortarAI->TargetMain) {
    // This is the target's place at the moment of firing, so the round does not learn of later
    // movement. Rounds of the player or of a Coehorn get no such place.
    round.TargetPos = RefMortarAI->TargetMain->Position();
    round.TargetPosSet = true;
  }
  Muzzle->Show();
}

}  // namespace motti
