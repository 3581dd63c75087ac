/*
 * Gathers the effects that hits share: blood, sounds, a horse's loss of health, and what the
 * player gains or loses by a kill. StabHorse adds the sound to WoundHorse and passes on its
 * answer.
 */
#include "player/weapons/wounds.h"

#include "infantry/cavalry/horse_control.h"
#include "platform/audio/speaker.h"
#include "player/skill_draw.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {

void Splatter(Ref<Object> blood, const Object& weapon) {
  if (!blood) return;
  // The pose is set before Replay, so that the blood starts at the weapon and not where it last
  // played.
  blood->SetPose(weapon.Position() + weapon.Forward() * 0.05f, weapon.Rotation());
  blood->Replay();
}

bool WoundHorse(HorseControl& horse, const Object& weapon) {
  horse.Health -= 50;
  Splatter(horse.BloodSplatterParticles, weapon);
  // From 100 health the first blow leaves 50 and returns false; the second leaves 0 and kills.
  if (horse.Health > 0) return false;
  horse.HorseDeath();
  return true;
}

bool StabHorse(HorseControl& horse, const Object& blade) {
  PlayFleshHit(SoundClips::Instance->SaberFleshHitAlt, 0.8f);
  return WoundHorse(horse, blade);
}

void PlayFleshHit(const Clip* clip, float volume) {
  SoundSources2D::Instance->PlaySound(clip, volume, random::Float(0.95f, 1.5f));
}

void CryOfPain(Ref<Speaker> voice, float scream_chance, int screams) {
  const SoundClips& clips = *SoundClips::Instance;
  const Clip* cry = random::Chance(scream_chance) ? clips.DeathScreamVoices[random::Int(0, screams)]
                                                  : random::Pick(clips.WoundedAndDeathVoices);
  // A victim without a speaker stays silent.
  if (voice) voice->PlayOnce(cry);
}

void RewardBlow(float SkillManager::*skill, std::string_view skill_text) {
  // The 10 Xp are given outright, apart from the draw below.
  SkillManager::Instance->Xp += 10;
  DrawSkillGain({{skill, 1.5f, skill_text},
                 {&SkillManager::Patriotism, 3, "Patriotism skill+"},
                 {&SkillManager::Reputation, kOtherwise, "Reputation+"}});
}

void PunishBlow() {
  DrawSkillLoss({{&SkillManager::Reputation, 1.5f, "Reputaion-"}, {&SkillManager::Patriotism, 1.5f, "Patriotism-"}});
}

}  // namespace motti
