// The HUD's buttons for guns, mortars, rocket stands and machine guns: they switch the pages and seat the player,
// and leave the weapon itself to the ArtilleryManager.
#include "artillery/artillery_manager.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "infantry/soldier_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/skill_draw.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

// Takes the player from standing near a heavy weapon to working it, and back. Starting puts hand
// weapons away, swaps the near page for the operate page, tells the ArtilleryManager and then
// seats him as a child of the weapon; leaving swaps the pages back and ends in Unseat. The steps
// share ActiveCannon, from which the weapon's control is looked up anew at each use, and the
// motor's UsingCannon, which Seat sets and Unseat clears. LeaveHeavyWeapon goes by that flag to
// decide whether an exit is due.
constexpr Vec3 kSeatBehindLauncher{0, 0, -1.5f};
constexpr Vec3 kSeatBehindBarrel{0, -1.5f, -1.5f};

ArtilleryManager& Artillery() { return *ArtilleryManager::Instance; }

// Null when no weapon is active. NameOfGun and SeatOnGun also count on null for a weapon that
// lacks the control they ask for, and tell the guns apart that way.
template <class Control>
Ref<Control> Active() {
  const Ref<Object> weapon = Artillery().ActiveCannon;
  return weapon ? weapon->Get<Control>() : nullptr;
}

bool IsAtAntiAircraftGun() {
  const Ref<CannonControl> gun = Active<CannonControl>();
  return gun && gun->IsAntiAircraft();
}

const char* NameOfGun() {
  // The heavy control is tried first. A gun without it must have a CannonControl, because the
  // switch below reads that one untested.
  if (const Ref<Gun42PounderControl> heavy = Active<Gun42PounderControl>()) {
    return heavy->TrainGun ? "Train Gun" : heavy->Dahlgren ? "" : "B4 203mm Howitzer";
  }
  const Ref<CannonControl> gun = Active<CannonControl>();
  switch (gun->CannonType) {
    case CannonKind::kMediumHowitzer:
      return "M1909 122mm Howitzer";
    case CannonKind::kLightAntiAircraft:
      return "Bofors 40mm AA";
    case CannonKind::kHeavyAntiAircraft:
      return "M1931 76mm AA";
    case CannonKind::kRocketLauncher:
      return "Nebelwerfer 41";
    // Light howitzers land here too, and the anti-tank gun is told from them by its flag, not by
    // its kind.
    default:
      return gun->AntiTankGun ? "Pak40 75mm AT Gun" : "LeFH-18 105mm Howitzer";
  }
}

Vec3 SeatOnGun() {
  const Ref<CannonControl> gun = Active<CannonControl>();
  // A gun without a CannonControl has no kind to go by, so it gets one fixed seat, off to the side
  // and raised by 0.8.
  if (!gun) return {-0.6f, 0.8f, -1.7f};
  return gun->CannonType == CannonKind::kLightHowitzer ? Vec3(0, 0, -1.8f) : Vec3(0, 0.25f, -1.5f);
}

void Seat(Ref<Object> weapon, Vec3 seat) {
  PlayerMotor& motor = *PlayerMotor::Instance;
  motor.UsingCannon = true;
  // Kinematic, so that physics does not pull him off the seat while he moves with the weapon.
  motor.PlayerRigidbody->SetKinematic(true);
  motor.Player->SetParent(weapon);
  // The seat is an offset from the new parent, so it has to be set after SetParent.
  motor.Player->SetLocalPosition(seat);
  motor.Player->SetLocalRotation(kUnturned);
}

// Behind a machine gun he has lain below the ground, and tilted with the barrel.
void Unseat(bool stays_aboard) {
  PlayerMotor& motor = *PlayerMotor::Instance;
  Object& player = *motor.Player;
  motor.UsingCannon = false;
  motor.PlayerRigidbody->SetKinematic(false);
  if (!stays_aboard) {
    player.Detach();
    // Only the heading is kept, which stands him upright again whatever the tilt of the weapon.
    // Detaching comes first, so that the weapon no longer carries him when the new pose is set.
    player.SetPose(AboveGround(player.Position()), FromHeading(player.Heading()));
  }
  motor.PlayerCollider->Enable();
}

// If its panel shows, he is holding it.
void PutAway(Ref<Object> panel) {
  if (!panel->IsShown()) return;
  GameMainUI::Instance->ResetTools();
  // ResetTools does not touch the tool's code, so without this line ActiveTool would still name
  // the weapon just put away.
  PlayerTools::Instance->ActiveTool = Tool::kNone;
}

void OpenOperatePage(const GameMainUI& hud, Ref<Object> operate_page, Ref<Object> near_page) {
  hud.FortUI->Hide();
  hud.LandMineSupplyCrateUI->Hide();
  hud.SoldierUI->Hide();
  near_page->Hide();
  operate_page->Show();
}

// The stronghold, supply crate and soldier panels that OpenOperatePage hid are not brought back
// here.
void CloseOperatePage(const GameMainUI& hud, Ref<Object> operate_page, Ref<Object> near_page) {
  hud.ToolButton->Show();
  operate_page->Hide();
  near_page->Show();
}

void PractiseGunnery() {
  DrawSkillGain({{&SkillManager::Artillery, 1, "Artillery skill+", "Артиллерийское мастерство+"},
                 {&SkillManager::Aim, 1, "Aim skill+", "Целиться навык+"}});
}

}  // namespace

void GameMainUI::LabelGun() const {
  const Ref<CannonControl> gun = Active<CannonControl>();
  const bool launcher = gun && gun->CannonType == CannonKind::kRocketLauncher;
  const bool fuse = Artillery().ActiveGun()->HasFuseSetter();
  CannonName->SetText(NameOfGun());
  ChangeCannonShellTypeButton->SetShown(fuse || launcher);
  // A launcher leaves the fuse text as it was. For other guns the text and the shell button go
  // together: without a fuse setter both are hidden.
  if (!launcher) ProjectileFuseTime->Self().SetShown(fuse);
  Artillery().ShowProjectileType();
}

void GameMainUI::OperateCannon() {
  LabelGun();
  // Must come before the player is seated only in the sense that it needs the active gun, not him:
  // the sight is switched through the ArtilleryManager.
  if (IsAtAntiAircraftGun()) CannonSightUse();
  PutAway(MusketUI);
  OpenOperatePage(*this, CannonOperateUI, CannonNearUI);
  Artillery().OperateCannon();
  Seat(Artillery().ActiveCannon, SeatOnGun());
  if (IsAtAntiAircraftGun()) PlayerMotor::Instance->CloudCam->Self().Hide();
}

void GameMainUI::ManCannon() { SoldierManager::Instance->ManCannon(); }

void GameMainUI::MoveCannon() {
  PutAway(MusketUI);
  MoveCannonButton->Hide();
  PlaceCannonButton->Show();
  SoldierUI->Hide();
  Artillery().MoveCannon();
}

void GameMainUI::MoveCannonStop() {
  Artillery().MoveCannonStop();
  MoveCannonButton->Show();
  PlaceCannonButton->Hide();
}

void GameMainUI::ExitCannon() {
  // Overlay and sight are switched off outright and not through CannonSightUse. That toggle goes
  // by the overlay, which stays hidden on an anti-aircraft gun even while its sight is on.
  ArtillerySightTex->Hide();
  Artillery().ArtillerySightUseOff();
  CloseOperatePage(*this, CannonOperateUI, CannonNearUI);
  Artillery().ExitCannon();
  // On a train he keeps his parent and pose; elsewhere he is detached and set on the ground.
  Unseat(PlayerMotor::Instance->OnTrain);
  PlayerMotor::Instance->CloudCam->Self().Show();
}

void GameMainUI::FireCannonButtonDown() { Artillery().FireCannonButtonDown(); }

void GameMainUI::FireCannonButtonUp() {
  // A finger that lifts after he has left the gun fires nothing.
  if (!CannonOperateUI->IsShown()) return;
  Artillery().FireCannon();
  FireCannonButton->Hide();
  PractiseGunnery();
}

void GameMainUI::CannonChangeProjectile() { Artillery().ChangeProjectile(); }

// An anti-aircraft gun has its own ring sight, and no overlay.
void GameMainUI::CannonSightUse() {
  if (ArtillerySightTex->IsShown()) {
    Artillery().ArtillerySightUseOff();
    ArtillerySightTex->Hide();
  } else {
    Artillery().ArtillerySightUseOn();
    ArtillerySightTex->SetShown(!IsAtAntiAircraftGun());
  }
}

void GameMainUI::OperateMortar() {
  PutAway(MusketUI);
  OpenOperatePage(*this, MortarOperateUI, MortarNearUI);
  Artillery().OperateMortar();
  Seat(Artillery().ActiveCannon, kSeatBehindLauncher);
}

void GameMainUI::ExitMortar() {
  CloseOperatePage(*this, MortarOperateUI, MortarNearUI);
  Artillery().ExitMortar();
  Unseat(false);
}

void GameMainUI::FireMortar() {
  Artillery().FireMortar();
  FireMortarButton->Hide();
  PractiseGunnery();
}

void GameMainUI::OperateRocket() {
  PutAway(MusketUI);
  OpenOperatePage(*this, RocketOperateUI, RocketNearUI);
  Artillery().OperateRocket();
  Seat(Artillery().ActiveCannon, kSeatBehindLauncher);
}

void GameMainUI::ExitRocket() {
  CloseOperatePage(*this, RocketOperateUI, RocketNearUI);
  Artillery().ExitRocket();
  Unseat(false);
}

void GameMainUI::FireRocket() {
  Artillery().FireRocket();
  FireRocketButton->Hide();
  DrawSkillGain({{&SkillManager::Artillery, 1, "Artillery skill+"}, {&SkillManager::Aim, 1, "Aim skill+"}});
}

void GameMainUI::UseGatlingGun() {
  PutAway(MusketUI);
  PutAway(OfficerUI);
  OpenOperatePage(*this, GatlingGunOperateUI, GatlingGunNearUI);
  Artillery().OperateGatlingGun();
  // He is parented to the barrel and not to the whole weapon, so he follows its aim from 1.5
  // behind and 1.5 below.
  Seat(Active<GatlingGunControl>()->BarrelObject, kSeatBehindBarrel);
}

void GameMainUI::MoveGatlingGun() { Active<GatlingGunControl>()->PlayerMoving = true; }

void GameMainUI::PlaceGatlingGun() {
  // The test is needed because LeaveHeavyWeapon calls this whatever weapon is active, even with
  // none.
  if (const Ref<GatlingGunControl> gun = Active<GatlingGunControl>()) gun->PlayerMoving = false;
}

void GameMainUI::GatlingFireButtonDown() { Active<GatlingGunControl>()->OpenFire(); }

void GameMainUI::GatlingFireButtonUp() {
  if (const Ref<GatlingGunControl> gun = Active<GatlingGunControl>()) gun->HoldFire();
}

void GameMainUI::ExitGatlingGun() {
  // Stops the fire first, since he may leave with the fire button still held down.
  GatlingFireButtonUp();
  CloseOperatePage(*this, GatlingGunOperateUI, GatlingGunNearUI);
  Artillery().ExitGatlingGun();
  Unseat(false);
}

void GameMainUI::LeaveHeavyWeapon() {
  const PlayerMotor& motor = *PlayerMotor::Instance;
  // Pushing is ended before the test of UsingCannon, as that flag is set by Seat and a man who
  // merely pushes a gun has not been seated.
  if (motor.MovingCannon) MoveCannonStop();
  PlaceGatlingGun();
  if (!motor.UsingCannon) return;
  // This is the manager's kind of weapon, not the CannonKind of a single gun. With a mortar in
  // use, ExitMortar runs and Unseat clears UsingCannon, so a second call stops at the test above.
  switch (Artillery().CannonType) {
    case WeaponKind::kMortar:
      return ExitMortar();
    case WeaponKind::kRocketStand:
      return ExitRocket();
    case WeaponKind::kMachineGun:
      return ExitGatlingGun();
    default:
      return ExitCannon();
  }
}

}  // namespace motti
