// A warship's life from launch to wreck. Its helm, guns and crew are in the files beside this one.
#include "naval/ironclad_control.h"

#include "artillery/launchers/mortar_control.h"
#include "common/tags.h"
#include "economy/res_manager.h"
#include "naval/dock_ui.h"
#include "naval/ironclad_crew.h"
#include "naval/ironclad_manager.h"
#include "naval/ironclad_motor.h"
#include "naval/navy_manager.h"
#include "naval/ship_ui.h"
#include "naval/shipyard.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"

namespace motti {
namespace {

constexpr float kViewDistance = 600;
constexpr float kDepartureDelay = 30;
constexpr float kSinkingTime = 30;

struct Salvage {
  ShipKind Kind;
  List<Ref<Object>> Shipyard::*Register;
  int Iron;
};
// A kind without a row, such as a transport, earns nothing. Rams share the register of the
// ironclads, so a wrecked ram is struck from there and brings 80 iron.
constexpr Salvage kSalvage[] = {
    {ShipKind::kIronclad, &Shipyard::Ironclads, 100},
    {ShipKind::kSteamerGunboat, &Shipyard::SteamerGunboats, 40},
    {ShipKind::kRam, &Shipyard::Ironclads, 80},
    {ShipKind::kMortarBarge, &Shipyard::MortarBarges, 50},
};

void PayForSalvage(const IroncladControl& wreck) {
  for (const Salvage& salvage : kSalvage) {
    if (salvage.Kind != wreck.ShipType) continue;
    (Shipyard::Of(Side::kFinnish).*salvage.Register).Remove(wreck.Self());
    ResManager::Instance->Iron += static_cast<float>(salvage.Iron);
    QuickTextUI::Instance->SetHeadlineText(fmt::format("Wreck salvaged! +{} Iron", salvage.Iron));
  }
}

}  // namespace

bool IsWarship(const Object& object) { return object.HasTag(tags::kIronclad) || object.HasTag(tags::kSteamer); }

// Null, an object without IroncladControl and a wreck all give false, so callers may pass an empty
// target.
bool IsAfloat(Ref<Object> ship) {
  const Ref<IroncladControl> control = ship ? ship->Get<IroncladControl>() : nullptr;
  return control && !control->Destroyed;
}

void IroncladControl::Started() {
  for (Ref<Camera> camera : Cameras()) {
    if (camera) camera->FarClip = kViewDistance;
  }
  if (!PlayerOnShip && ShipType != ShipKind::kMortarBarge && !PassiveShip) {
    CallAfter<&IroncladControl::StartNavColSailing>(kDepartureDelay);
  }
  if (!LoadManager::Instance->LoadingGame) SteamPressure = kWorkingPressure;
  UpdateDisplayText();
  StartLoop<&IroncladControl::MainTimer>();
  RefIroncladCrew = Self().Get<IroncladCrew>();
}

// The tow is ended from whichever end goes first, tug or barge, so neither keeps a reference to a
// removed ship. EndTow needs ShipUI, hence the test before it.
void IroncladControl::Removed() {
  if (!ShipUI::Instance) return;
  EndTow();
  if (IroncladTowing) IroncladTowing->Get<IroncladControl>()->EndTow();
}

Loop IroncladControl::MainTimer() {
  while (true) {
    co_await Seconds(1);
    if (Destroyed) continue;
    if (!PlayerOnShip) {
      MineDropChanceAI();
      // While the player is aboard some ship or sailing, the others do not look for him, so they
      // cannot take over ActiveIronclad.
      if (!PlayerMotor::Instance->Sailing && !IroncladManager::Instance->PlayerOnShip) CheckPlayerNear();
    } else if (!PlayerSailing) {
      // Aboard but not at the helm he may still walk off, and this distance check is what releases
      // him.
      CheckPlayerNear();
      if (!CanBeSteered() && MortarControl) MortarControl->Self().Get<Collider>()->Enable();
    }
    if (!PlayerNear) continue;
    if (PlayerSailing) {
      CannonsReloadUpdate();
      RollSailingSkills();
    } else {
      CheckPlayerNearBridge();
    }
  }
}

void IroncladControl::StartNavColSailing() {
  FromIroncladMotor->NavColSailing = true;
  FromIroncladMotor->Reverse = false;
}

float IroncladControl::HullLength() const {
  const Shape& capsule = ShipCapsuleCol->GetShape();
  // HalfSize.y leaves out the round ends: a half size of 15 and a radius of 3 make 36.
  return 2 * (capsule.HalfSize.y + capsule.Radius);
}

void IroncladControl::UpdateDisplayText() {
  if (!DisplayText) return;
  DisplayText->SetText(FromIroncladMotor->Opmode == ShipOpmode::kEscort ? "< " + ShipName + " >" : ShipName);
}

// The loss is counted once: a later hit on a wreck only sets HP back to 0. ShipDestroyed runs
// before Destroyed is set, so NavyManager::ShipLost is called with the flag still false.
void IroncladControl::UpdateHP() {
  UpdateDisplayText();
  if (HP > 0) return;
  HP = 0;
  if (Destroyed) return;
  if (HitByPlayer && IsPlayersEnemy(Faction)) SkillManager::Instance->ShipDestroyedSkillGain();
  if (HitByPlayer && Faction == PlayerSide()) SkillManager::Instance->ShipDestroyedNegativeSkillGain();
  ShipDestroyed();
  Destroyed = true;
  if (PlayerSailing) {
    PlayerStats::Instance->Health = 0;
    PlayerStats::Instance->HealthUpdate();
  } else if (IroncladManager::Instance->ActiveIronclad == Self()) {
    // A wreck no longer watches him walk away, and would keep every other ship from offering itself.
    ReleasePlayer();
    PlayerNear = false;
  }
}

void IroncladControl::ShipDestroyed() {
  if (PlayerNear) ShipUI::Instance->NearBridgeUI->Hide();
  if (DestroyedSmokeParticles) DestroyedSmokeParticles->Show();
  if (DestroyedExplosionParticles) DestroyedExplosionParticles->Show();
  // Some 10 to 20 seconds as a wreck, then kSinkingTime more: the hull is gone after about 40 to
  // 50.
  CallAfter<&IroncladControl::ShipStartSinking>(static_cast<float>(random::Int(10, 21)));
  NavyManager::Instance->ShipLost(*this);
  if (PlayerOnShip || PlayerSailing) {
    QuickTextUI::Instance->SetHeadlineText(Faction == Side::kFinnish ? "Your Ironclad is destroyed!"
                                                                     : "Your vessel is destroyed!");
  }
  FromIroncladMotor->PlayOnce(SoundClips::Instance->HornLong);
}

void IroncladControl::ShipStartSinking() {
  // A wreck in tow at this moment gets no timers, so the player can bring it to the dock as
  // salvage.
  if (Towed) return;
  CallAfter<&IroncladControl::ShipSunk>(kSinkingTime);
  // The rubble needs the ship's position, so it comes a second before ShipSunk destroys the ship.
  CallAfter<&IroncladControl::SpawnRubble>(kSinkingTime - 1);
}

void IroncladControl::SpawnRubble() {
  const NavyManager& navy = *NavyManager::Instance;
  // Half of the wrecks leave wood, and half of those, a quarter in all, leave iron too.
  if (!random::Chance(0.5f)) return;
  Spawn(navy.RubbleWoodPrefab, Level(Position()));
  if (random::Chance(0.5f)) Spawn(navy.RubbleIronPrefab, Level(Position()));
}

void IroncladControl::ShipSunk() { Self().Destroy(); }

// The tug must have nothing in tow, for BargeTowed is overwritten and the former barge would stay
// marked as towed. The barge's body is set free so that it can move.
void IroncladControl::StartTow(IroncladControl& barge) {
  BargeTowed = barge.Self();
  barge.Towed = true;
  barge.IroncladTowing = Self();
  barge.CrewKinematic();
  barge.BoatNonKinematic();
  ShipUI::Instance->ShowTowing(true);
}

void IroncladControl::EndTow() {
  if (!BargeTowed) return;
  IroncladControl& barge = *BargeTowed->Get<IroncladControl>();
  barge.Towed = false;
  barge.IroncladTowing = nullptr;
  BargeTowed = nullptr;
  ShipUI::Instance->ShowTowing(false);
}

void IroncladControl::NearDockTrue() {
  // A barge still afloat is left in tow at the dock; only a wreck is salvage.
  if (PlayerSailing && BargeTowed && BargeTowed->Get<IroncladControl>()->Destroyed) SalvageComplete();
}

void IroncladControl::NearDockFalse() {
  if (PlayerSailing) DockUI::Instance->SetOpen(false);
}

// The wreck's kind is read for the payment before it is destroyed. A player of another side gets
// no iron, but the wreck goes all the same.
void IroncladControl::SalvageComplete() {
  if (PlayerSide() == Side::kFinnish) PayForSalvage(*BargeTowed->Get<IroncladControl>());
  ShipUI::Instance->DetachBargeButton->Hide();
  BargeTowed->Destroy();
  EndTow();
}

}  // namespace motti
