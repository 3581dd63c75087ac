/*
 * Stores the flare's position at the moment of the call in the artillery manager, as the player's
 * mark.
 */
#include "player/weapons/flare_pistol_projectile_control.h"

#include "artillery/artillery_manager.h"

namespace motti {

void FlarePistolProjectileControl::MarkPosition() {
  Log("PLAYER MARK POS");
  ArtilleryManager::Instance->PlayerMarkPos = Position();
}

void FlarePistolProjectileControl::MarkAirsupportPosition() { Log("PLAYER AIRSUPPORT MARK POS"); }

}  // namespace motti
