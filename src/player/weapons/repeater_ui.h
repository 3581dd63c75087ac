// Names the repeating rifle of the player's side and shows its cartridges.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RepeaterUI final : public Singleton<RepeaterUI> {
 public:
  // Of the player's side.
  static int Capacity();

  void SetRifleText();
  void UpdateUI();

  Ref<Text> SpencerRepeatingRifle;
  Ref<Text> HenryRepeatingRifle;
  Ref<Text> AmmunitionLeft;

 private:
  void Started() override { SetRifleText(); }
};

}  // namespace motti
