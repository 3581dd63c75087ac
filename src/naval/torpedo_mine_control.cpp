/*
 * Shows the mine's text to the player's side, and turns the first hit into one blast that hurts
 * the ship, after which the mine removes itself.
 */
#include "naval/torpedo_mine_control.h"

#include "naval/ironclad_control.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "shell/game_manager.h"

namespace motti {

void TorpedoMineControl::Started() {
  // What is compared is being Finnish or not, so two different sides that are both not Finnish
  // count as one.
  TextDisplay->SetShown((Faction == Side::kFinnish) == (PlayerSide() == Side::kFinnish));
}

void TorpedoMineControl::MineExplosion(IroncladControl& ship_hit) {
  // The object lives on for 9 seconds, so a second touch must do nothing.
  if (Exploded) return;
  Exploded = true;
  for (const Template* effect : {MineExplosionBlastPrefab, MineExplosionShockwavePrefab, MineExplosionSmokePrefab}) {
    Spawn(effect, Position()).DestroyAfter(8);
  }
  ship_hit.HP -= 50;
  ship_hit.UpdateHP();
  ship_hit.BoatRigidbody->AddExplosionForce(1000, Position(), 8);
  ExplosionAudioSource->Enable();
  MineMeshes->Hide();
  CapsuleCol->Disable();
  Self().DestroyAfter(9);
}

}  // namespace motti
