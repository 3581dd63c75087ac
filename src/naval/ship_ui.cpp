/*
 * Turns button presses into calls on the active ship, and adds the panels, soldier orders and
 * sounds that go with them. Handlers fetch the ship afresh from IroncladManager instead of keeping
 * it, and test it before use. Boarding, taking the helm and anchoring form a cycle in which the
 * deck panels give way to the ship's readouts and some come back. Step refreshes those readouts
 * while the sailing panel is shown.
 */
#include "naval/ship_ui.h"

#include "infantry/soldier_manager.h"
#include "naval/dock_ui.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_crew.h"
#include "naval/ironclad_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/captions.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

Ref<IroncladControl> ActiveShip() { return IroncladManager::Instance->ActiveShip(); }

// Volume and pitch are drawn from the tenth above the given values.
void PlayVaried(const Clip* clip, float least_volume = 0.9f, float least_pitch = 0.9f) {
  // With 0.8 and 0.6, as for the bell, the volume falls between 0.8 and 0.9 and the pitch between
  // 0.6 and 0.7.
  const float volume = random::Float(least_volume, least_volume + 0.1f);
  SoundSources2D::Instance->PlaySound(clip, volume, random::Float(least_pitch, least_pitch + 0.1f));
}

}  // namespace

void ShipUI::Step() {
  if (!SailingShipUI->IsShown()) return;
  if (const Ref<IroncladControl> ship = ActiveShip()) {
    ShipInfoUIUpdate(*ship);
    SteamGaugeArrowUpdate(*ship);
  }
}

void ShipUI::ShipInfoUIUpdate(const IroncladControl& ship) {
  ShipName->SetText(ship.ShipName);
  ShipTypeName->SetText(ship.ShipTypeName);
  // One text for each language, in the order English, Russian, Spanish, German, Finnish. The
  // number replaces the braces, so each text needs them.
  SetCaption(*ShipHP, {"{} HP", "Корпус {}", "Casco {}", "Rumpf {}", "Runko {}"}, RoundToInt(ship.HP));
  SetCaption(*ShipCrew, {"{} Crew", "Экипаж {}", "Dotación {}", "Besatzung {}", "Miehistö {}"}, ship.Crew.Count());
  MinesLeft->SetText(std::to_string(ship.Mines));
}

void ShipUI::SteamGaugeArrowUpdate(const IroncladControl& ship) {
  // The arrow turns 2.7 for each unit of pressure: 0 gives 135, 50 gives 0 and 100 gives -135.
  SteamGaugeArrow->SetTurn(135 - 2.7f * ship.SteamPressure);
}

void ShipUI::ShipNearInfoUIUpdate() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  ShipNearInfoName->SetText(ship->ShipName);
  ShipNearInfoTypeName->SetText(ship->ShipTypeName);
}

void ShipUI::HideDeckPanels() {
  for (const Ref<Object>& panel :
       {NearShipUI, ShipNearInfoUI, NearBridgeUI, DisembarkSoldiersButton, ExitToDeckButton}) {
    // The test lets a scene leave out a panel, as it may with the way to the deck.
    if (panel) panel->Hide();
  }
}

void ShipUI::BoardShip() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  ship->PlayerBoardShip();
  IroncladManager::Instance->PlayersIronclad = ship->Self();
  SoldierManager::Instance->SoldiersBoardShip();
  NearShipUI->Hide();
  ShipNearInfoUI->Hide();
  OfferWayToDeck(*ship);
}

void ShipUI::OperateShip() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  // The soldiers are made passive before the ship is put under way; AnkerDown wakes them only
  // after the ship has anchored.
  SoldierManager::Instance->SoldiersShipPassive();
  ship->PlayerOperateShip();
  HideDeckPanels();
  ShipInfoUI->Show();
  PlayVaried(SoundClips::Instance->ShipsBellDouble, 0.8f, 0.6f);
  Log("The player takes the helm of " + ship->ShipName);
}

void ShipUI::AnkerDown() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  ship->AnkerDown();
  ship->CrewNonKinematic();
  DockUI::Instance->DockMainUI->Hide();
  DisembarkSoldiersButton->Show();
  SoldierManager::Instance->SoldiersShipReactivate();
  PlayVaried(SoundClips::Instance->AnkerDown, 0.4f);
  OfferWayToDeck(*ship);
}

// The two big ironclads have their helm up on a bridge.
void ShipUI::OfferWayToDeck(const IroncladControl& ship) {
  const ShipKind with_bridge = BySide(ship.Faction, ShipKind::kRam, ShipKind::kIronclad);
  // This only ever shows the button. Hiding it again is left to HideDeckPanels, which OperateShip
  // calls.
  if (ExitToDeckButton && ship.ShipType == with_bridge) ExitToDeckButton->Show();
}

void ShipUI::ExitToDeckButtonClick() {
  // This asks for the player's own ship, not the active one that the other handlers use.
  if (const Ref<IroncladControl> ship = IroncladManager::Instance->PlayersShip()) {
    PlayerMotor::Instance->Player->SetPosition(ship->BoardShipPosition->Position());
  }
}

void ShipUI::DisembarkSoldiers() {
  if (const Ref<IroncladControl> ship = ActiveShip()) ship->RefIroncladCrew->DisembarkSoldiers();
}

void ShipUI::CannonsFront() { ToggleBatteryView(BatterySide::kFront); }

void ShipUI::CannonsLeft() { ToggleBatteryView(BatterySide::kLeft); }

void ShipUI::CannonsRight() { ToggleBatteryView(BatterySide::kRight); }

void ShipUI::ToggleBatteryView(BatterySide side) {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  const Ref<Camera> sight = ship->BatteryOn(side).GunCamera;
  // Only this battery's own camera is tested. Left pressed twice goes to the left sight and back
  // to the rear view, while Right pressed during the left sight goes straight to the right one. A
  // battery without a camera gives the rear view.
  const bool aims = sight && !sight->Self().IsShown();
  // The rear view always goes with the front battery, whichever side was aimed before. The side is
  // set before CannonsReloadUpdate runs.
  ship->ActiveCannonSide = aims ? side : BatterySide::kFront;
  ship->LookThrough(aims ? sight : ship->RearCamera);
  ship->CannonsReloadUpdate();
}

void ShipUI::CannonsFire() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  ship->CannonsFire();
  // The button stays away until ReActivateCannonsFireButton shows it, so it cannot be pressed
  // again in between.
  CannonFireButton->Hide();
}

void ShipUI::ReActivateCannonsFireButton() { CannonFireButton->Show(); }

void ShipUI::CannonElevationSliderValueChange() {
  // The setting is kept even when there is no ship to receive it.
  CannonElevation = CannonElevationSlider->Normalised();
  if (const Ref<IroncladControl> ship = ActiveShip()) ship->CannonsSetElevation(CannonElevation);
}

void ShipUI::TorpedoMine() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship || ship->Mines <= 0) return;
  ship->DropMine();
  // The count is read again after the drop, so the label shows what the ship has left.
  MinesLeft->SetText(std::to_string(ship->Mines));
  PlayVaried(SoundClips::Instance->TorpedoMineDrop);
}

void ShipUI::TowBarge() {
  const Ref<IroncladControl> ship = ActiveShip();
  const Ref<Object> barge = IroncladManager::Instance->ActiveBarge;
  if (!ship || !barge) return;
  // The barge is itself an IroncladControl, so one ship tows another of the same type.
  ship->StartTow(*barge->Get<IroncladControl>());
  TowBargeButton->Hide();
  DetachBargeButton->Show();
  PlayVaried(SoundClips::Instance->TowBarge);
}

void ShipUI::DetachBarge() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship) return;
  ship->EndTow();
  ShowTowing(false);
  PlayVaried(SoundClips::Instance->TowBarge);
}

void ShipUI::ShowTowing(bool towing) {
  // The barge panel and the mine button exclude each other: one is shown exactly when the other is
  // hidden.
  MortarBargeUI->SetShown(towing);
  MineButton->SetShown(!towing);
}

void ShipUI::ShipsFollow() { IroncladManager::Instance->ShipsFollow(); }

void ShipUI::ShipsStay() { IroncladManager::Instance->ShipsStay(); }

void ShipUI::ShipsCharge() { IroncladManager::Instance->ShipsCharge(); }

}  // namespace motti
