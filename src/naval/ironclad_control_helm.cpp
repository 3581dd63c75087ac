// The player's way aboard a warship, to its helm, and ashore again.
#include "naval/ironclad_control.h"

#include "common/tags.h"
#include "infantry/soldier_manager.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_crew.h"
#include "naval/ironclad_manager.h"
#include "naval/ironclad_motor.h"
#include "naval/ship_ui.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/skill_draw.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

constexpr float kBoardingRange = 26;

// A fixed player is carried by the ship as its child; a live body or collider would work against
// the hull that he stands on.
void SetPlayerFixed(bool fixed) {
  PlayerMotor::Instance->PlayerRigidbody->SetKinematic(fixed);
  PlayerMotor::Instance->PlayerCollider->SetEnabled(!fixed);
}

// Does nothing when he is not fastened to this ship, so PlayerExitShip may run after AnkerDown has
// already let him go.
void DetachPlayerFrom(Object& ship) {
  Object& player = *PlayerMotor::Instance->Player;
  if (player.Parent() == ship) player.Detach();
}

}  // namespace

void IroncladControl::CheckPlayerNear() {
  if (IsPlayersEnemy(Faction)) return;
  IroncladManager& manager = *IroncladManager::Instance;
  if (DistanceSquared(PlayerMotor::Instance->PlayerPos, Position()) >= Squared(kBoardingRange)) {
    // Only the active ship may release him; another that he leaves behind merely forgets him.
    if (PlayerNear && manager.ActiveIronclad == Self()) ReleasePlayer();
    PlayerNear = false;
    return;
  }
  ShipUI& ui = *ShipUI::Instance;
  // While the panel is open no further ship may claim the player, so ActiveIronclad stays with the
  // one that opened it.
  if (ShipType == ShipKind::kHulk || ui.NearShipUI->IsShown()) return;
  PlayerNear = true;
  manager.ActiveIronclad = Self();
  manager.ActiveIroncladControl = this;
  if (PlayerOnShip) return;
  ui.NearShipUI->Show();
  ui.ShipNearInfoUI->Show();
  ui.ShipNearInfoUIUpdate();
}

void IroncladControl::ReleasePlayer() {
  ShipUI::Instance->HideDeckPanels();
  PlayerExitShip();
}

void IroncladControl::CheckPlayerNearBridge() {
  PlayerNearBridge = Distance(PlayerMotor::Instance->PlayerPos, OperateShipPosition->Position()) < OperateShipRange;
  // On the deck of a ship that he has not boarded, the helm would steer a ship that nobody knows him to be on.
  ShipUI::Instance->NearBridgeUI->SetShown(PlayerNearBridge && PlayerOnShip && CanBeSteered());
}

// The crew is set up before CrewNonKinematic so that new men are switched on too, and the decks
// become solid before the player is put on them. The manager's flag keeps other ships from looking
// for him.
void IroncladControl::PlayerBoardShip() {
  RefIroncladAI->ShipDetect->Hide();
  if (!IsSmallBoat() && !Flatboat && !CrewIsSpawned) RefIroncladCrew->CrewSetup();
  BoatKinematic();
  CrewNonKinematic();
  if (DisplayText) DisplayText->Self().Hide();
  PlayerMotor::Instance->Player->SetPosition(BoardShipPosition->Position());
  PlayerOnShip = true;
  IroncladManager::Instance->PlayerOnShip = true;
  // Boarding gives the flatboat the player's side and a warship's tag, so IsWarship holds for it
  // from here on.
  if (Flatboat) {
    Faction = PlayerSide();
    Self().SetTag(tags::kIronclad);
  }
}

// Frees the hull that PlayerBoardShip anchored and makes the crew passive. The player is put at
// the helm before he is fixed there as the ship's child, and from then on he moves with it.
void IroncladControl::PlayerOperateShip() {
  RefIroncladAI->ShipDetect->Show();
  BoatNonKinematic();
  CrewKinematic();
  GameMainUI::Instance->SoldierUI->Hide();

  PlayerMotor& motor = *PlayerMotor::Instance;
  motor.Sailing = true;
  motor.Player->SetPosition(OperateShipPosition->Position());
  motor.Player->SetParent(Self());
  motor.Player->SetLocalRotation(kUnturned);
  SetPlayerFixed(true);
  PlayerSailing = true;
  FromIroncladMotor->PlayerSailingShip = true;

  CameraManager::Instance->CameraMain->Disable();
  LookThrough(RearCamera);
  ShipUI::Instance->SailingShipUI->Show();
  ShipUI::Instance->NearShipUI->Hide();
  SetCannonsOperatedByPlayer(true);
}

// Given a camera that is not the ship's, such as CameraMain, this switches all of the ship's own
// off.
void IroncladControl::LookThrough(Ref<Camera> view) {
  for (Ref<Camera> camera : Cameras()) {
    if (camera) camera->Self().SetShown(camera == view);
  }
  CameraManager::Instance->CameraActive = view;
  // The marker camera takes the place of the chosen view; AnkerDown afterwards puts it back to its
  // zero position and rotation.
  Object& marker_camera = *PlayerMotor::Instance->OrderMarkerCamera;
  marker_camera.SetPosition(view->Position());
  marker_camera.SetLocalRotation(view->Self().LocalRotation());
}

// The decks are solid again before SetPlayerFixed gives the player back his collider, or he would
// have nothing to stand on. He stays aboard: PlayerOnShip is not changed here.
void IroncladControl::AnkerDown() {
  PlayerMotor& motor = *PlayerMotor::Instance;
  BoatKinematic();
  PlayerSailing = false;
  motor.Sailing = false;
  FromIroncladMotor->PlayerSailingShip = false;
  SetCannonsOperatedByPlayer(false);

  DetachPlayerFrom(Self());
  motor.Player->SetPosition(OperateShipPosition->Position());
  SetPlayerFixed(false);

  CameraManager::Instance->CameraMain->Enable();
  LookThrough(CameraManager::Instance->CameraMain);
  motor.OrderMarkerCamera->SetLocalPosition(kZero);
  motor.OrderMarkerCamera->SetLocalRotation(kUnturned);

  const ShipUI& ui = *ShipUI::Instance;
  ui.SailingShipUI->Hide();
  ui.ShipInfoUI->Hide();
  ui.FlagshipCommandUI->Hide();
}

// Also runs, by way of ReleasePlayer, for a player who only came near and never boarded.
void IroncladControl::PlayerExitShip() {
  PlayerOnShip = false;
  CrewKinematic();
  DetachPlayerFrom(Self());
  IroncladManager::Instance->PlayerOnShip = false;
  SoldierManager::Instance->SoldiersExitShip();
  IroncladManager::Instance->ActiveIronclad = nullptr;
}

void IroncladControl::BoatKinematic() { SetAnchored(true); }

void IroncladControl::BoatNonKinematic() { SetAnchored(false); }

void IroncladControl::SetAnchored(bool anchored) {
  (ShipType == ShipKind::kMortarBarge ? ShipBoxCol : ShipCapsuleCol)->SetEnabled(!anchored);
  BoatRigidbody->SetKinematic(anchored);
  for (const Ref<Collider>& deck : HullMeshCols) deck->SetEnabled(anchored);
}

// MainTimer rolls this once a second while he sails. The engine's draw comes only when the first
// fails, so its chance is 0.98 times 0.01, a little under 1%; the flatboat and the mortar schooner
// have none.
void IroncladControl::RollSailingSkills() const {
  if (std::abs(PlayerMotor::Instance->v) <= 0.1f) return;
  if (random::Chance(0.02f)) {
    DrawSkillGain({{&SkillManager::Flying, kOtherwise, "Sailing+"}});
  } else if (!Flatboat && ShipType != ShipKind::kMortarSchooner && random::Chance(0.01f)) {
    DrawSkillGain({{&SkillManager::Mechanic, kOtherwise, "SteamEngine+"}});
  }
}

}  // namespace motti
