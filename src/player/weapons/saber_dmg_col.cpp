/*
 * Turns a touch of the saber's edge into a wound, on a soldier of either side or on a horse the
 * player is not riding. The strength comes from StrikingForce in SaberToolControl. A kill brings a
 * reward or a penalty a second later, as TallyKill decides.
 */
#include "player/weapons/saber_dmg_col.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/soldier_motor.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "player/weapons/saber_tool_control.h"
#include "player/weapons/wounds.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"

namespace motti {

void SaberDmgCol::Entered(Object& other) {
  if (const Side side = tags::SideOfSoldier(other.GetTag()); side != Side::kNone) return HitSoldier(other, side);
  const Ref<HorseControl> horse = other.GetInParents<HorseControl>();
  if (!other.HasTag(tags::kHorse) || !horse || horse->PlayerIsRiding) return;
  // StabHorse returns true when the horse is dead; the horse panel then goes, unless the player is
  // mounted.
  if (StabHorse(*horse, Self()) && !PlayerMotor::Instance->Mounted) GameMainUI::Instance->HorseUI->Hide();
}

void SaberDmgCol::HitSoldier(const Object& man, Side side) {
  const SoundClips& clips = *SoundClips::Instance;
  const SoldierMotor& body = *man.Get<SoldierMotor>();
  const float force = FromSaberToolControl->StrikingForce;
  // At force 1.5 a hit on a Finnish soldier is capped at volume 1; at force 0.5 one on a Soviet
  // soldier comes to 0.35 and is raised to 0.5.
  PlayFleshHit(random::Chance(0.4f) ? clips.SaberFleshHit : clips.SaberFleshHitAlt,
               Clamp(force * BySide(side, 1.0f, 0.7f), 0.5f, 1));
  CryOfPain(body.MainAudioSource, 0.4f, 4);

  // Force runs from 0.5 to 1.5, so a blow deals 35 to 105.
  const Casualty casualty = WoundSoldier(man, 70 * force);
  if (casualty == Casualty::kWounded) ShowWoundedInEnglish(side);
  if (casualty != Casualty::kKilled) return;
  Splatter(body.BloodSplatterParticles, Self());
  QuickTextUI::Instance->SetText(side == Side::kFinnish ? "Axis Soldier Killed!" : "Soviet Soldier Killed!");
  TallyKill(side) ? CallAfter<&SaberDmgCol::SkillGain>(1) : CallAfter<&SaberDmgCol::NegativeSkillGain>(1);
}

void SaberDmgCol::SkillGain() { RewardBlow(&SkillManager::Saber, "Saber skill+"); }

void SaberDmgCol::NegativeSkillGain() { PunishBlow(); }

}  // namespace motti
