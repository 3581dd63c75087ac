// The cockpit panel: boarding and leaving, the weapons, the gauges and the chase camera.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AirplaneControl;

class AirplaneUI final : public Singleton<AirplaneUI> {
 public:
  void EnterAirplane();
  void ExitAirplane();
  void MachineGunFireButtonDownClick();
  void BombReleaseButtonClick();
  void RocketFireButtonClick();
  void ViewChangeCamera();

  Ref<Object> AirplaneNearUI;
  Ref<Object> AirplaneOperateUI;
  Ref<Text> NameText;
  Ref<Text> TypeText;
  Ref<Text> DirectionText;
  Ref<Text> ThrottleText;
  Ref<Text> AirspeedText;
  Ref<Text> AltitudeText;
  Ref<Text> HPText;
  Ref<Text> BombAmmoText;
  Ref<Text> RocketAmmoText;

 private:
  void Started() override;
  Loop MainTimer();
  void UpdateUI();
  void SetAirplaneNameType(const AirplaneControl& airplane);
};

}  // namespace motti
