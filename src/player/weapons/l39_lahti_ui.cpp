/*
 * Moves a rifle between the ground, the player's hands and the state in which he operates it.
 * Picking up destroys the rifle on the ground and shows a model in his hands; setting down hides
 * that model and spawns a new rifle. The kind stored in the manager is what survives between the
 * two, and it selects both model and template. The active rifle there is the one that sights and
 * firing act on.
 */
#include "player/weapons/l39_lahti_ui.h"

#include "economy/build_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/view.h"
#include "player/weapons/l39_lahti_control.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

enum class Grip { kNone, kCarrying, kOperating };

constexpr float kSightView = 37;

// Deriving both flags and both panels from one value means that he can never be carrying and
// operating at once.
void SetGrip(Grip grip) {
  PlayerMotor& player = *PlayerMotor::Instance;
  const GameMainUI& hud = *GameMainUI::Instance;
  player.L39LahtiCarried = grip == Grip::kCarrying;
  player.L39LahtiOperating = grip == Grip::kOperating;
  hud.L39LahtiCarryUI->SetShown(player.L39LahtiCarried);
  hud.L39LahtiOperateUI->SetShown(player.L39LahtiOperating);
}

// Of each kind, the model in the player's hands and the template that he sets down.
struct Kind {
  Ref<Object> PlayerTools::*Carried;
  const Template* TemplateRegistry::*Placed;
};

Kind CarriedKind() {
  switch (L39LahtiManager::Instance->TypeOfCarriedAT) {
    case AntiTankRifle::kPzB39:
      return {&PlayerTools::PzB39AT, &TemplateRegistry::PzB39};
    case AntiTankRifle::kLahtiL39:
      return {&PlayerTools::L39LahtiAT, &TemplateRegistry::L39Lahti};
    default:
      return {&PlayerTools::PTRD41AT, &TemplateRegistry::PTRD41};
  }
}

Object& CarriedModel() { return *(*PlayerTools::Instance.*CarriedKind().Carried); }

// The kind has to be stored before CarriedModel is called, because that looks up the model by it.
void PickUp(L39LahtiControl& rifle) {
  L39LahtiManager& manager = *L39LahtiManager::Instance;
  manager.TypeOfCarriedAT = rifle.Type;
  CarriedModel().Show();
  rifle.Self().Destroy();
  manager.ActiveL39Lahti = nullptr;
}

// The rifle's camera and the main one trade places here, so each call with true needs a later one
// with false while that rifle still exists.
void LookThroughSights(const L39LahtiControl& rifle, bool looks) {
  CameraManager& cameras = *CameraManager::Instance;
  Camera& clouds = *PlayerMotor::Instance->CloudCam;
  rifle.AimCamera->SetShown(looks);
  cameras.CameraActive = looks ? rifle.AimCamera->Get<Camera>() : cameras.CameraMain;
  clouds.FieldOfView = looks ? kSightView : kNormalView;
  clouds.Self().SetShown(!looks);
  GameMainUI::Instance->CrouchButton->SetShown(!looks);
}

// Null when no rifle is active, which callers must check.
Ref<L39LahtiControl> ActiveRifle() {
  const Ref<Object> rifle = L39LahtiManager::Instance->ActiveL39Lahti;
  return rifle ? rifle->Get<L39LahtiControl>() : nullptr;
}

}  // namespace

void L39LahtiUI::TakeL39Lahti() {
  SetGrip(Grip::kCarrying);
  GameMainUI::Instance->L39LahtiUI->Hide();
  if (const Ref<L39LahtiControl> rifle = ActiveRifle()) {
    Name->SetText(rifle->RifleModelName);
    PickUp(*rifle);
  }
  GameMainUI::Instance->ResetTools();
}

void L39LahtiUI::PlaceL39Lahti() {
  if (L39LahtiManager::Instance->TypeOfCarriedAT == AntiTankRifle::kNone) return;
  SetGrip(Grip::kOperating);
  // The rifle is spawned at his own spot while he is still free of it; afterwards he becomes its
  // child and is moved one unit behind it.
  SetDown(0);
  L39LahtiControl& rifle = *L39Lahti->Get<L39LahtiControl>();
  rifle.PlayerOperating = true;
  L39LahtiManager::Instance->ActiveL39Lahti = L39Lahti;
  Object& player = PlayerMotor::Instance->Self();
  player.SetParent(L39Lahti);
  player.SetLocalPosition(-kForward);
  LookThroughSights(rifle, true);
}

void L39LahtiUI::CarryL39Lahti() {
  SetGrip(Grip::kCarrying);
  Object& player = PlayerMotor::Instance->Self();
  // He has to leave the rifle's hierarchy before PickUp destroys it. Only his heading is kept, so
  // any tilt taken over from the rifle is gone.
  player.Detach();
  player.SetPose(AboveGround(player.Position()), FromHeading(player.Heading()));
  if (const Ref<L39LahtiControl> rifle = ActiveRifle()) {
    // This must precede PickUp, which destroys the rifle whose camera is being switched off.
    LookThroughSights(*rifle, false);
    PickUp(*rifle);
  }
}

void L39LahtiUI::DropL39Lahti() {
  // Dropping from the operating state goes through carrying first, which restores the view and
  // removes the old rifle, so that SetDown does not leave two.
  if (PlayerMotor::Instance->L39LahtiOperating) CarryL39Lahti();
  SetGrip(Grip::kNone);
  if (L39LahtiManager::Instance->TypeOfCarriedAT != AntiTankRifle::kNone) SetDown(1);
  L39LahtiManager::Instance->ActiveL39Lahti = nullptr;
}

void L39LahtiUI::FireL39Lahti() {
  const Ref<L39LahtiControl> rifle = ActiveRifle();
  if (!rifle) return;
  rifle->Fire();
  // The button itself enforces the 1.5 seconds between shots; Fire has no check of its own.
  FireButton->Disable();
  CallAfter<&L39LahtiUI::ReadyToFire>(1.5f);
}

void L39LahtiUI::SetDown(float metres) {
  CarriedModel().Hide();
  const TemplateRegistry& kinds = *BuildManager::Instance;
  const Object& player = PlayerMotor::Instance->Self();
  const Quat heading = FromHeading(player.Heading());
  L39Lahti =
      Spawn(kinds.*CarriedKind().Placed, AboveGround(player.Position() + Rotate(heading, kForward) * metres), heading);
}

void L39LahtiUI::ReadyToFire() { FireButton->Enable(); }

}  // namespace motti
