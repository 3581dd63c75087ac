/*
 * Fires, reloads and strikes for whichever tool is active in PlayerTools. A shot takes a bullet
 * from the player's pool, marks it as his and launches it; a weapon that is not automatic is then
 * blocked until a reload timer sets the flags again. ReadyToFire governs the weapon in hand, while
 * separate flags remember the state of those put away, and RifleChange brings the two together.
 * The strikes show a trigger object for a moment, and timers hide it again.
 */
#include "player/weapons/musket_tool_control.h"

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/skill_draw.h"
#include "player/weapons/ammo_pool_mg.h"
#include "player/weapons/musket_projectile.h"
#include "player/weapons/repeater_ui.h"
#include "player/weapons/suomi_kp31_ui.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

bool IsAutomatic(Tool tool) { return tool == Tool::kAutomatic || tool == Tool::kMg42 || tool == Tool::kPpsh41; }

float MuzzleForceOf(Tool tool) { return tool == Tool::kMg42 ? 1200 : tool == Tool::kSniperRifle ? 1150 : 1000; }

const Clip* ShotSoundOf(Tool tool) {
  const SoundClips& clips = *SoundClips::Instance;
  switch (tool) {
    case Tool::kAutomatic:
      // Two weapons share this tool value, so the panel on display tells which of them is
      // sounding.
      return SuomiKP31UI::Instance->SuomiKP31MainUI->IsShown() ? clips.SuomiKp31Burst3xShort : clips.DP27Burst3XLong;
    case Tool::kFlarePistol:
      return clips.RocketFlight;
    case Tool::kMg42:
      return clips.DP27Burst3XLong;
    case Tool::kPpsh41:
      return clips.SuomiKp31Burst3xShort;
    case Tool::kSniperRifle:
      return clips.SniperRifleFire;
    default:
      return clips.MosinNagantSingleShot;
  }
}

void PlayWeaponSound(const Clip* clip) { SoundSources2D::Instance->PlaySound(clip, 0.8f, random::Float(0.98f, 1)); }

}  // namespace

void MusketToolControl::FireMusket() {
  if (!ReadyToFire) return;
  const Tool tool = PlayerTools::Instance->ActiveTool;
  PlayShot(tool);

  AmmoPoolMG& pool = *AmmoPoolMG::Instance;
  // An empty pool ends the shot here, with the sound already begun but the weapon still ready.
  if (pool.ProjectilesReady.IsEmpty()) return;
  const Ref<MusketProjectile> bullet = pool.ProjectilesReady[0];
  pool.ProjectilesReady.RemoveAt(0);
  pool.ProjectilesFired.Add(bullet);
  // This comes before both calls below, because Launch picks the layer by it and SelfDestruct the
  // pool.
  bullet->ShotByPlayer = true;
  bullet->ProjectileFiredAmmoPoolPlayer();
  bullet->Launch(PlayerSide(), Position() + Self().Forward(), Self().Rotation(), MuzzleForceOf(tool));

  // Automatic weapons stay ready, so nothing here limits their rate of fire.
  if (!IsAutomatic(tool)) {
    ReadyToFire = false;
    (tool == Tool::kSniperRifle ? SniperReadyToFire : MusketReadyToFire) = false;
  }
  ShowMuzzleEffects(IsAutomatic(tool));
  MusketAnimator->SetBool("Fire", true);
}

void MusketToolControl::MusketReload() {
  // Each point of the skill saves 0.02 seconds. At 50 points practice is 1, and the reload takes
  // between 5 and 7 seconds.
  const float practice = 0.02f * SkillManager::Instance->Reload;
  BeginReload(random::Float(6 - practice, 8 - practice));
  // BeginReload has just set ReloadTime, so it must run first. The speeds are its inverse, which
  // slows both animations as the reload grows longer: 5 seconds give 0.2.
  MusketAnimator->SetFloat("ReloadSpeed", 1 / ReloadTime);
  RamRodAnimator->SetFloat("ReloadSpeed", 1 / ReloadTime);
}

void MusketToolControl::RifleReload() { BeginReload(random::Float(1, 1.1f)); }

void MusketToolControl::RifleChange() {
  const bool* loaded = ReadyFlagOf(PlayerTools::Instance->ActiveTool);
  // Tools that keep no flag leave both buttons as they are.
  if (!loaded) return;
  if (*loaded) ReadyToFire = true;
  GameMainUI::Instance->MusketFireButton->Self().SetShown(*loaded);
  GameMainUI::Instance->MusketReloadButton->Self().SetShown(!*loaded);
}

void MusketToolControl::MusketMeleeAttack() {
  MusketMeleeAttackCol->Show();
  CallAfter<&MusketToolControl::MusketMeleeAttackColDisable>(0.5f);
}

void MusketToolControl::MusketBayonetAttack() {
  MusketBayonetAttackCol->Show();
  // On horseback the blade's radius grows to 0.5 for the thrust and shrinks back to 0.1 when the
  // timer ends it. On foot the call does nothing.
  SetMountedBayonetRadius(0.5f);
  CallAfter<&MusketToolControl::MusketBayonetAttackColDisable>(0.8f);
}

void MusketToolControl::ReloadSkillGainChance() { DrawSkillGain({{&SkillManager::Reload, 0.2f, "Reload skill+"}}); }

void MusketToolControl::ReloadButtonEnable() { GameMainUI::Instance->MusketReloadButton->Self().Show(); }

void MusketToolControl::Started() {
  // Every weapon starts loaded. Below, only the magazines of the player's own side are filled, and
  // the others stay at zero.
  ReadyToFire = MusketReadyToFire = SniperReadyToFire = RepeaterReadyToFire = true;
  RepeaterAmmunition = RepeaterUI::Capacity();
  if (PlayerSide() == Side::kSoviet) {
    AmmoInMagazineMG = MagazineCapacityMG;
    AmmoInMagazinePPSH41 = MagazineCapacityPPSH41;
  } else {
    AmmoInMagazineSMG = MagazineCapacitySMG;
    AmmoInMagazineMG42 = MagazineCapacityMG42;
  }
}

void MusketToolControl::Frame() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // A fifth of the speed, kept between 0.4 and 10: a speed of 5 gives 1, and standing still gives
  // 0.4. While he aims, the last value stays.
  if (!player.Aiming) MusketAnimator->SetFloat("Speed", Clamp(player.Speed * 0.2f, 0.4f, 10));
}

// The pointer lets RifleChange read the flag and MusketReloadTimer set it; null means that the
// tool keeps none, and callers must check for it.
bool* MusketToolControl::ReadyFlagOf(Tool tool) {
  if (tool == Tool::kRifle) return &MusketReadyToFire;
  if (tool == Tool::kSniperRifle) return &SniperReadyToFire;
  return tool == Tool::kAutomatic ? &RepeaterReadyToFire : nullptr;
}

void MusketToolControl::PlayShot(Tool tool) {
  PlayWeaponSound(ShotSoundOf(tool));
  // Only these two have a bolt to work, and its sound follows the shot by 0.6 seconds.
  if (tool == Tool::kRifle || tool == Tool::kSniperRifle) CallAfter<&MusketToolControl::BoltSound>(0.6f);
}

void MusketToolControl::BoltSound() { PlayWeaponSound(SoundClips::Instance->MosinNagantSingleBolt); }

void MusketToolControl::ShowMuzzleEffects(bool automatic) {
  MusketFireParticles->Replay();
  CallAfter<&MusketToolControl::InvokeMusketFireParticlesOff>(automatic ? 0.1f : 1);
  // An automatic shot also hides smoke still hanging from an earlier single shot.
  MusketSmokeLingerParticles->SetShown(!automatic);
  if (automatic) return;
  MusketSmokeParticles->Show();
  CallAfter<&MusketToolControl::InvokeMusketSmokeParticlesOff>(2);
  CallAfter<&MusketToolControl::InvokeMusketSmokeLingerParticlesOff>(5);
}

void MusketToolControl::BeginReload(float seconds) {
  PlayerMotor::Instance->ReloadingMusket = true;
  ReloadTime = seconds;
  // ReloadingMusket stays true until this timer runs, and nothing else here clears it.
  CallAfter<&MusketToolControl::MusketReloadTimer>(seconds);
}

void MusketToolControl::MusketReloadTimer() {
  PlayerMotor::Instance->ReloadingMusket = false;
  GameMainUI::Instance->MusketFireButton->Self().Show();
  ReadyToFire = true;
  if (bool* loaded = ReadyFlagOf(PlayerTools::Instance->ActiveTool)) *loaded = true;
}

void MusketToolControl::MusketBayonetAttackColDisable() {
  // The radius is restored before the object is hidden, ready for the next thrust.
  SetMountedBayonetRadius(0.1f);
  MusketBayonetAttackCol->Hide();
}

void MusketToolControl::SetMountedBayonetRadius(float radius) {
  if (!PlayerMotor::Instance->Mounted) return;
  Collider& blade = *MusketBayonetAttackCol->Get<Collider>();
  Shape shape = blade.GetShape();
  shape.Radius = radius;
  blade.SetShape(shape);
}

}  // namespace motti
