// Names the repeating rifle of the player's side and shows its cartridges.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class RepeaterUI final : public Singleton<RepeaterUI> {
 public:
  void SetRifleText();
  void UpdateUI();

  Ref<Text> Label(Side side) const { return BySide(side, SpencerRepeatingRifle, HenryRepeatingRifle); }

  Ref<Text> SpencerRepeatingRifle;
  Ref<Text> HenryRepeatingRifle;
  Ref<Text> AmmunitionLeft;
};

}  // namespace motti
