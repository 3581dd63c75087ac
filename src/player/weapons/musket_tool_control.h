// The long arm in the player's hands: it fires for the rifles and the automatic weapons alike, reloads, and strikes
// with butt and bayonet.
#pragma once

#include "platform/core/core.h"

namespace motti {

enum class Tool;

class MusketToolControl final : public Singleton<MusketToolControl> {
 public:
  void FireMusket();
  // The slow reload, and the quick bolt cycle after a shot.
  void MusketReload();
  void RifleReload();
  // Shows the fire or the reload button for the weapon just taken up.
  void RifleChange();
  void MusketMeleeAttack();
  void MusketBayonetAttack();
  void ReloadSkillGainChance();
  void ReloadButtonEnable();

  Ref<Animator> MusketAnimator;
  Ref<Animator> RamRodAnimator;
  Ref<Object> MusketSmokeParticles;
  Ref<Object> MusketSmokeLingerParticles;
  Ref<Object> MusketFireParticles;
  Ref<Object> MusketMeleeAttackCol;
  Ref<Object> MusketBayonetAttackCol;
  Ref<Object> Bayonet;
  Ref<Object> RamRod;

  bool ReadyToFire = false;
  // Each weapon stays loaded or empty while it is put away.
  bool MusketReadyToFire = false;
  bool SniperReadyToFire = false;
  bool RepeaterReadyToFire = false;
  float ReloadTime = 0;  // of the reload under way

  int RepeaterAmmunition = 0;
  int AmmoInMagazineSMG = 0;
  int AmmoInMagazineMG = 0;
  int AmmoInMagazinePPSH41 = 0;
  int AmmoInMagazineMG42 = 0;
  int MagazineCapacitySMG = 32;
  int MagazineCapacityMG = 47;
  int MagazineCapacityPPSH41 = 71;
  int MagazineCapacityMG42 = 250;

 private:
  void Started() override;
  void Frame() override;
  // The loaded flag of the tool, if it keeps one.
  bool* ReadyFlagOf(Tool tool);
  void PlayShot(Tool tool);
  void BoltSound();
  void ShowMuzzleEffects(bool automatic);
  void InvokeMusketSmokeParticlesOff() { MusketSmokeParticles->Hide(); }
  void InvokeMusketFireParticlesOff() { MusketFireParticles->Hide(); }
  void InvokeMusketSmokeLingerParticlesOff() { MusketSmokeLingerParticles->Hide(); }
  void BeginReload(float seconds);
  void MusketReloadTimer();
  void MusketMeleeAttackColDisable() { MusketMeleeAttackCol->Hide(); }
  void MusketBayonetAttackColDisable();
  void SetMountedBayonetRadius(float radius);
};

}  // namespace motti
