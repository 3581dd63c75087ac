/*
 * Chooses the harm by the tag of whatever the bayonet touches: 40 to the player, 100 to a foot
 * soldier, death to a cavalryman, a wound to a horse. Other objects are ignored and leave the
 * charge running.
 */
#include "player/weapons/musket_bayonet_attack_col_npc.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_motor.h"
#include "player/player_stats.h"
#include "player/weapons/wounds.h"

namespace motti {

void MusketBayonetAttackColNPC::Hit(const Contact& contact) {
  const Object& other = contact.Other;
  if (other.HasTag(tags::kPlayer)) {
    WoundPlayer(40);
    PlayerStats::Instance->CryOut();
    return;
  }
  if (tags::SideOfSoldier(other.GetTag()) != Side::kNone) {
    // The voice is fetched before the wound, so the cry needs no lookup on a man already dead.
    const Ref<Speaker> voice = other.Get<SoldierMotor>()->MainAudioSource;
    if (WoundSoldier(other, 100) == Casualty::kKilled) CryOfPain(voice, 0.2f, 3);
  } else if (tags::SideOfCavalry(other.GetTag()) != Side::kNone) {
    CavalryMotor& rider = *other.Get<CavalryMotor>();
    rider.SoldierDeath();
    CryOfPain(rider.MainAudioSource, 0.2f, 3);
  } else if (other.HasTag(tags::kHorse)) {
    if (const Ref<HorseControl> horse = other.Get<HorseControl>()) WoundHorse(*horse, Self());
  } else {
    return;
  }
  FromSoldierAI->StopBayonetCharge();
}

}  // namespace motti
