/*
 * Wounds soldiers and horses that enter the trigger, then reports and rewards the result. A
 * soldier goes through WoundSoldier, and the casualty it returns decides on messages, blood and
 * the tally. Skill changes for ordinary kills and for friendly ones follow a second later through
 * timers on this component.
 */
#include "player/weapons/musket_bayonet_attack_col.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/soldier_motor.h"
#include "player/horse_manager.h"
#include "player/kill_credit.h"
#include "player/skill_draw.h"
#include "player/weapons/wounds.h"
#include "shell/game_main_ui.h"
#include "shell/messages.h"
#include "shell/sound_clips.h"

namespace motti {

void MusketBayonetAttackCol::Entered(Object& other) {
  if (const Side side = tags::SideOfSoldier(other.GetTag()); side != Side::kNone) return HitSoldier(other, side);
  const Ref<HorseControl> horse = other.GetInParents<HorseControl>();
  // The player's own mount is exempt, since the blade may touch it whenever he thrusts from the
  // saddle.
  if (!other.HasTag(tags::kHorse) || !horse || HorseManager::Instance->Activehorse == horse->Self()) return;
  if (StabHorse(*horse, Self())) GameMainUI::Instance->HorseUI->Hide();
}

void MusketBayonetAttackCol::HitSoldier(const Object& man, Side side) {
  const SoldierMotor& body = *man.Get<SoldierMotor>();
  const Casualty casualty = WoundSoldier(man, 100);
  if (casualty == Casualty::kWounded) ShowSoldierWounded(side);
  if (casualty == Casualty::kKilled) {
    Splatter(body.BloodSplatterParticles, Self());
    const bool enemy = TallyKill(side);
    // Side is tested before rank, so killing an officer of his own side costs the player skill.
    if (!enemy) {
      CallAfter<&MusketBayonetAttackCol::NegativeSkillGain>(1);
    } else if (body.HighRankOfficer) {
      SkillManager::Instance->HighRankOfficerMusketSkillGainDelayed();
    } else {
      CallAfter<&MusketBayonetAttackCol::SkillGain>(1);
    }
    if (body.HighRankOfficer) {
      ShowOfficerKilled(side);
    } else if (!enemy && side == Side::kFinnish) {
      ShowText("Finnish Soldier Killed!", "Финский солдат убит!");
    } else {
      ShowSoldierKilled(side);
    }
  }
  // Flesh sound and cry follow every touch of a soldier, whether or not it killed him.
  PlayFleshHit(SoundClips::Instance->SaberFleshHitAlt, 0.8f);
  CryOfPain(body.MainAudioSource, 0.2f, 3);
}

void MusketBayonetAttackCol::SkillGain() {
  // The ten points are certain; only the skill below is drawn.
  SkillManager::Instance->Xp += 10;
  DrawSkillGain({{&SkillManager::Musket, 1.5f, "Rifle skill+", "Винтовка Навык+"},
                 {&SkillManager::Patriotism, 3, "Patriotism+", "Патриотизм+"},
                 {&SkillManager::Reputation, kOtherwise, "Reputation+", "репутации+"}});
}

void MusketBayonetAttackCol::NegativeSkillGain() {
  // Dividing makes the value fall as the fraction grows: a fraction of 1 gives 0.5, and 2 gives
  // 0.25.
  const float even_odds = 0.5f / SkillManager::Instance->SkillGainFraction;
  DrawSkillLoss({{&SkillManager::Reputation, even_odds, "Reputation-", "репутации-"},
                 {&SkillManager::Patriotism, kOtherwise, "Patriotism-", "Патриотизм-"}});
}

}  // namespace motti
