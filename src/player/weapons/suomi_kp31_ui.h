// The panels of the four automatic weapons. While the fire button is held it fires the one whose panel is shown and
// counts its magazine down.
#pragma once

#include <array>

#include "platform/core/core.h"

namespace motti {

class SuomiKP31UI final : public Singleton<SuomiKP31UI> {
 public:
  void FireButtonDown();
  void FireButtonUp();
  void FireBurst();
  void AimButtonClick();
  // Fills all four magazines.
  void Reload();

  Ref<Object> SuomiKP31MainUI;
  Ref<Object> AimSMGButton;
  Ref<Object> ReloadSMGButton;
  Ref<Text> AmmoSMG;

  Ref<Object> DP27MainUI;
  Ref<Object> AimMGButton;
  Ref<Object> ReloadMGButton;
  Ref<Text> AmmoMG;

  Ref<Object> PPSH41MainUI;
  Ref<Object> AimPPSH41Button;
  Ref<Object> ReloadPPSH41Button;
  Ref<Text> AmmoPPSH41;

  Ref<Object> MG42MainUI;
  Ref<Object> AimMG42Button;
  Ref<Object> ReloadMG42Button;
  Ref<Text> AmmoMG42;

 private:
  struct Weapon {
    Ref<Object> Panel, AimButton, ReloadButton;
    Ref<Text> Count;
    int& Magazine;
    int Capacity;
    int CartridgesPerShot = 1;

    void ShowCount() const;
  };

  void Started() override;

  std::array<Weapon, 4> Weapons() const;
  Loop MainTimer();
  void FireShownWeapon() const;
  void EndBurst() { FireButtonUp(); }
  void ReloadCompleted();
};

}  // namespace motti
