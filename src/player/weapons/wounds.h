// What bullets, blades and blows have in common when they meet flesh.
#pragma once

#include "platform/core/core.h"

namespace motti {

class HorseControl;
class SkillManager;

// Shows the victim's blood, if he has any, just ahead of the weapon.
void Splatter(Ref<Object> blood, const Object& weapon);
// Takes half the health of a sound horse, and tells whether it is dead.
bool WoundHorse(HorseControl& horse, const Object& weapon);
// The same for the player's blades, with their sound.
bool StabHorse(HorseControl& horse, const Object& blade);
void PlayFleshHit(const Clip* clip, float volume);
// A groan, or by `scream_chance` one of the first so many screams.
void CryOfPain(Ref<Speaker> voice, float scream_chance, int screams);

// The player's rewards for a kill with the butt or the saber. `skill_text` announces a rise of `skill`.
void RewardBlow(float SkillManager::*skill, std::string_view skill_text);
void PunishBlow();

}  // namespace motti
