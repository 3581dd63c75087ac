// Straps on the player's skis in winter, and otherwise puts him on his side's motorcycle.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SkiUI final : public Singleton<SkiUI> {
 public:
  // On, or off again.
  void UseSkis();
  void StopSkiing();
  void SetSkiOrBMWButton();

  Ref<Object> MotorcycleButton(Side side) const { return BySide(side, BMWButton, UralM72Button); }
  Ref<Object> MotorcycleText(Side side) const { return BySide(side, DrivingText, DrivingRUSText); }

  Ref<Object> SkiButton;
  Ref<Object> BMWButton;
  Ref<Object> UralM72Button;
  Ref<Object> SkiingUI;
  Ref<Object> SkiingText;
  Ref<Object> DrivingText;
  Ref<Object> DrivingRUSText;

 private:
  void Started() override;
};

}  // namespace motti
