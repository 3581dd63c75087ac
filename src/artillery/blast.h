// What all explosions share: damage that falls off with distance, the push, and what a wound does to a man.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

// Within these distances, in metres, a blast does no more harm for being nearer.
inline constexpr float kNearestToMan = 0.25f;
inline constexpr float kNearestToMachine = 1;

// `base` divided by the distance, which is held between `nearest` and `radius`.
inline float BlastDamage(float base, float distance, float nearest, float radius) {
  return base / Clamp(distance, nearest, radius);
}

// Throws the victim's body, if he has one, away from the centre and a little upwards.
void PushFromBlast(const Object& victim, Vec3 centre, float force);

enum class Casualty { kWounded, kKilled, kDeadAlready };

// Lowers a foot soldier's health, and kills him when it runs out.
Casualty WoundSoldier(const Object& soldier, float damage);
// He groans when wounded and screams when killed.
void VoiceCasualty(const Object& soldier, Casualty casualty);
// The message for case shot and mines, which is English in every language.
void ShowFragmentCasualty(Side victim, Casualty casualty);

// Lowers the player's health by that much, rounded, and lets him feel it.
void WoundPlayer(float damage);

}  // namespace motti
