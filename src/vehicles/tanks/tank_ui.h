// The panel of the land vehicles: boarding and leaving, the weapons, the gun sight and the orders to other vehicles.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TankUI final : public Singleton<TankUI> {
 public:
  void EnterTankClick();
  void ExitTankClick();
  void FireTankGun();
  void FireBM13Rocket();
  void MGButtonDown();
  void MGButtonUp();
  void CannonSightOnOff();
  void SoldiersEnterVehicleClick();
  void SoldiersExitVehicleClick();

  void TanksFollowButtonClick();
  void TanksStayButtonClick();
  void TanksStandGroundButtonClick();
  void TanksChargeButtonClick();
  void TanksFormLineClick();
  // High while the infantry's order buttons are shown too.
  void SetTankCommandButtonsLow();
  void SetTankCommandButtonsHigh();

  Ref<Object> NearTankUI;
  Ref<Object> OperateTankUI;
  Ref<Object> SoldiersEnterVehicleButton;
  Ref<Object> SoldiersExitVehicleButton;
  Ref<Button> FireTankCannonButton;
  Ref<Button> FireBM13RocketButton;
  Ref<Object> TankSight;
  Ref<Object> TankCommandUI;
  Ref<Object> TankCommandFrame;
  Ref<Text> VehicleName;
  Ref<Text> VehicleType;
  Ref<Text> VehicleWeapon;
  Ref<Text> HP;
  Ref<Text> FuelOil;

 private:
  void Frame() override;
  void UpdateTextDisplay();
  void UpdateDisplayHP();
  void CannonReady();
  void SetSight(bool on);
};

}  // namespace motti
