// The panel of the field radio: the dial, and the four pages from which the player gives his orders.
#pragma once

#include <array>

#include "platform/core/core.h"

namespace motti {

class RadioUI final : public Singleton<RadioUI> {
 public:
  void UseRadioButtonClick();
  void FrequencyDownButtonClick();
  void FrequencyUpButtonClick();
  void TransmitOrderButtonClick();
  void Barrage();
  void SaveAmmo();
  void FastFire();
  void CodeRed();
  void UpdateDisplay();

  Ref<Object> NearRadioUI;
  Ref<Object> OperateRadioUI;
  Ref<Object> TransmitHQRequestUI;
  Ref<Object> TransmitSectorBasesUI;
  Ref<Object> TransmitSectorFieldCommandUI;
  Ref<Object> TransmitSectorArtilleryUI;
  Ref<Button> TransmitButton;
  Ref<Text> FrequencyText;
  Ref<Text> VoltageText;
  Ref<Text> ChannelNameText;
  Ref<Button> FastFireButton;
  Ref<Button> SaveAmmoButton;

 private:
  void Retune();
  // By channel.
  std::array<std::pair<int, Ref<Object>>, 4> TransmitPages() const;
};

}  // namespace motti
