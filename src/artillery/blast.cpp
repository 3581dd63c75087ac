/*
 * Applies the effects of an explosion to one victim at a time: the push on its body, the loss of
 * health, the cry and the message on screen. WoundSoldier settles the outcome for a soldier, and
 * VoiceCasualty and ShowFragmentCasualty take that outcome, so it has to run first. The player has
 * no such outcome: WoundPlayer lowers a counter of his own and leaves what follows to
 * HealthUpdate.
 */
#include "artillery/blast.h"

#include "infantry/human_stats.h"
#include "infantry/soldier_motor.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/player_stats.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"

namespace motti {

void PushFromBlast(const Object& victim, Vec3 centre, float force) {
  constexpr float kReach = 10;
  if (const Ref<Body> body = victim.Get<Body>()) body->AddExplosionForce(force, centre, kReach, 1);
}

Casualty WoundSoldier(const Object& soldier, float damage) {
  float& health = soldier.Get<HumanStats>()->Health;
  health -= damage;
  if (health > 0) return Casualty::kWounded;
  SoldierMotor& motor = *soldier.Get<SoldierMotor>();
  // Health is lowered for the dead as well, so a body hit again gets this far; returning here
  // keeps SoldierDeath from running twice for one man.
  if (motor.Dead) return Casualty::kDeadAlready;
  motor.SoldierDeath();
  return Casualty::kKilled;
}

void VoiceCasualty(const Object& soldier, Casualty casualty) {
  const Ref<Speaker> voice = soldier.Get<SoldierMotor>()->MainAudioSource;
  if (!voice) return;
  const SoundClips& clips = *SoundClips::Instance;
  if (casualty == Casualty::kWounded) voice->PlayOnce(random::Pick(clips.WoundedAndDeathVoices));
  if (casualty == Casualty::kKilled) voice->PlayOnce(clips.DeathScreamVoices[random::Int(0, 3)]);
}

void ShowFragmentCasualty(Side victim, Casualty casualty) {
  QuickTextUI& messages = *QuickTextUI::Instance;
  const bool finnish = victim == Side::kFinnish;
  if (casualty == Casualty::kWounded)
    messages.SetText(finnish ? "Finnish Soldier Wounded!" : "Soviet Soldier Wounded!");
  if (casualty == Casualty::kKilled) messages.SetText(finnish ? "Finnish Soldier Killed!" : "Soviet Soldier Killed!");
}

void WoundPlayer(float damage) {
  PlayerStats& stats = *PlayerStats::Instance;
  stats.Health -= RoundToInt(damage);
  stats.HealthUpdate();
}

}  // namespace motti
