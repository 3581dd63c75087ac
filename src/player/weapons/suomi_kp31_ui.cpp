/*
 * Runs automatic fire for the weapon whose panel is shown, through a loop that lasts from button
 * down to button up. The ammunition lives in MusketToolControl. Weapons gathers each weapon's
 * panel, buttons and counter with a reference to its magazine, so that firing, reloading and
 * display treat all four alike.
 */
#include "player/weapons/suomi_kp31_ui.h"

#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/view.h"
#include "player/weapons/musket_tool_control.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {

void SuomiKP31UI::FireButtonDown() {
  if (!PlayerMotor::Instance->Aiming) MusketToolControl::Instance->MusketAnimator->SetBool("Hipfire", true);
  StartLoop<&SuomiKP31UI::MainTimer>();
}

void SuomiKP31UI::FireButtonUp() {
  StopLoop<&SuomiKP31UI::MainTimer>();
  MusketToolControl::Instance->MusketAnimator->SetBool("Hipfire", false);
}

// At one shot every 0.2 seconds, a burst of one second gives about five.
void SuomiKP31UI::FireBurst() {
  FireButtonDown();
  CallAfter<&SuomiKP31UI::EndBurst>(1);
}

void SuomiKP31UI::AimButtonClick() { SetAimMode(!PlayerMotor::Instance->Aiming, kAimingView); }

void SuomiKP31UI::Reload() {
  for (const Weapon& weapon : Weapons()) weapon.ReloadButton->Hide();
  SoundSources2D::Instance->PlaySound(SoundClips::Instance->DP27ReloadMag);
  MusketToolControl::Instance->MusketAnimator->SetBool("ChangeMagazine", true);
  // The magazines keep their old counts until this delayed call fills them.
  CallAfter<&SuomiKP31UI::ReloadCompleted>(6);
}

void SuomiKP31UI::Weapon::ShowCount() const { Count->SetText(std::to_string(Magazine)); }

void SuomiKP31UI::Started() {
  for (const Weapon& weapon : Weapons()) weapon.ShowCount();
}

// The array is built anew at each call. Magazine is a reference, so writing it through a const
// Weapon changes the count in MusketToolControl, while Capacity is a copy.
std::array<SuomiKP31UI::Weapon, 4> SuomiKP31UI::Weapons() const {
  MusketToolControl& arm = *MusketToolControl::Instance;
  return {{
      {SuomiKP31MainUI, AimSMGButton, ReloadSMGButton, AmmoSMG, arm.AmmoInMagazineSMG, arm.MagazineCapacitySMG},
      {DP27MainUI, AimMGButton, ReloadMGButton, AmmoMG, arm.AmmoInMagazineMG, arm.MagazineCapacityMG},
      {PPSH41MainUI, AimPPSH41Button, ReloadPPSH41Button, AmmoPPSH41, arm.AmmoInMagazinePPSH41,
       arm.MagazineCapacityPPSH41},
      {MG42MainUI, AimMG42Button, ReloadMG42Button, AmmoMG42, arm.AmmoInMagazineMG42, arm.MagazineCapacityMG42, 2},
  }};
}

Loop SuomiKP31UI::MainTimer() {
  while (true) {
    // The wait comes before the shot, so a tap shorter than 0.2 seconds fires nothing.
    co_await Seconds(0.2f);
    FireShownWeapon();
  }
}

void SuomiKP31UI::FireShownWeapon() const {
  const std::array weapons = Weapons();
  const auto weapon = std::ranges::find_if(weapons, [](const Weapon& one) { return one.Panel->IsShown(); });
  if (weapon == weapons.end()) return;
  // An empty magazine offers the reload button in place of the aim button; ReloadCompleted brings
  // the aim button back.
  if (weapon->Magazine <= 0) {
    weapon->ReloadButton->Show();
    weapon->AimButton->Hide();
    return;
  }
  MusketToolControl::Instance->FireMusket();
  // The MG42 spends two a shot: with one left, 1 - 2 is held at 0.
  weapon->Magazine = std::max(0, weapon->Magazine - weapon->CartridgesPerShot);
  weapon->ShowCount();
}

void SuomiKP31UI::ReloadCompleted() {
  for (const Weapon& weapon : Weapons()) {
    weapon.Magazine = weapon.Capacity;
    weapon.ShowCount();
    weapon.AimButton->Show();
    weapon.ReloadButton->Hide();
  }
}

}  // namespace motti
