// The ship panels: boarding, the helm, guns, mines, towing and escort orders. A button whose ship is gone does nothing.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladControl;
enum class BatterySide;

class ShipUI final : public Singleton<ShipUI> {
 public:
  void BoardShip();
  void OperateShip();
  void AnkerDown();
  void ExitToDeckButtonClick();
  void DisembarkSoldiers();

  // Each switches between its battery's view and the rear view.
  void CannonsFront();
  void CannonsLeft();
  void CannonsRight();
  void CannonsFire();
  void ReActivateCannonsFireButton();
  void CannonElevationSliderValueChange();
  void TorpedoMine();

  void TowBarge();
  void DetachBarge();
  void ShipsFollow();
  void ShipsStay();
  void ShipsCharge();

  void ShipNearInfoUIUpdate();
  // Hides all that is offered to a player on foot beside or aboard a ship.
  void HideDeckPanels();
  void ShowTowing(bool towing);

  Ref<Object> NearShipUI;
  Ref<Object> ShipNearInfoUI;
  Ref<Text> ShipNearInfoName;
  Ref<Text> ShipNearInfoTypeName;
  Ref<Object> NearBridgeUI;
  Ref<Object> ExitToDeckButton;  // may be absent
  Ref<Object> DisembarkSoldiersButton;

  Ref<Object> SailingShipUI;
  Ref<Object> CannonFireButton;
  Ref<Slider> CannonElevationSlider;
  float CannonElevation = 0;
  Ref<Object> MineButton;
  Ref<Object> TowBargeButton;
  Ref<Object> MortarBargeUI;
  Ref<Object> DetachBargeButton;
  Ref<Object> FlagshipCommandUI;

  Ref<Object> ShipInfoUI;
  Ref<Text> ShipName;
  Ref<Text> ShipTypeName;
  Ref<Text> ShipHP;
  Ref<Text> ShipCrew;
  Ref<Text> MinesLeft;
  Ref<Image> SteamGaugeArrow;

 private:
  void Step() override;
  void ShipInfoUIUpdate(const IroncladControl& ship);
  void SteamGaugeArrowUpdate(const IroncladControl& ship);
  void OfferWayToDeck(const IroncladControl& ship);
  void ToggleBatteryView(BatterySide side);
};

}  // namespace motti
