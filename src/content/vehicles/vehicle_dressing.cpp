/*
 * Adds the hidden triggers and cameras that vehicles are fitted with, and runs the components that
 * keep fittings in step with them. Some act once when their object is shown, some copy a pose in
 * each frame, and others poll in a loop a few times a second.
 */
#include "content/vehicles/vehicle_dressing.h"

#include "artillery/guns/gatling_gun_control.h"
#include "common/layers.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/audio/listener.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"
#include "shell/camera_main_control.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

constexpr Colour kBurnt = Colour::Hex(0x3a3330);
constexpr float kAimingRange = 150;  // where the middle of the view meets the line of the gun

}  // namespace

void Paint(const Object& root, Colour paint) {
  // Takes in whatever hangs below the root at the time of the call, so markings added after the
  // first coat are burnt along with the rest.
  for (const Ref<ModelView>& part : root.GetAllInChildren<ModelView>()) part->Tint = paint;
}

Object& AddHiddenVolume(Object& parent, std::string_view name, const Shape& shape) {
  Object& volume = parent.AddChild(name);
  volume.Hide();
  volume.SetLayer(layers::kDetectors);
  volume.Add<Trigger>(shape);
  return volume;
}

Camera& AddViewCamera(Object& parent, std::string_view name, Vec3 at, float pitch) {
  Object& view = parent.AddChild(name, at, {pitch, 0, 0});
  view.Hide();
  view.Add<Listener>();
  auto& camera = view.Add<Camera>();
  camera.Order = 1;
  camera.NearClip = 0.3f;
  camera.Layers = LayerSet::All().Without({layers::kMapIcons, layers::kHeld});
  return camera;
}

void Scorching::SwitchedOn() { Paint(*Vehicle, kBurnt); }

void SteeringLinkage::Frame() {
  for (const Ref<Object>& knuckle : Knuckles) {
    if (knuckle->LocalRotation() != Self().LocalRotation()) knuckle->SetLocalRotation(Self().LocalRotation());
  }
}

void ChaseView::SwitchedOn() {
  Self().Get<Camera>()->FarClip = CameraMainControl::Instance->FarClipPlane;
  // Places the view at once, so that the first picture is not drawn from where the camera last
  // stood.
  Frame();
}

void ChaseView::Frame() {
  const Object& gun = *Self().Parent();
  const bool sighting = Self().Get<Camera>()->FieldOfView < 60;
  Self().SetPosition(sighting ? gun.ToWorld(Eye) : AboveGround(gun.ToWorld(Behind), 1.2f));
  // Aims at a point 150 ahead on the gun's line, so the view from above or behind tips slightly to
  // meet it.
  Self().Face(gun.ToWorld(kForward * kAimingRange));
}

void ShownUnderWay::SwitchedOn() { RestartLoop<&ShownUnderWay::Watch>(); }

Loop ShownUnderWay::Watch() {
  while (true) {
    target_->SetShown(chassis_->Speed() > speed_);
    // Showing or hiding can therefore lag the change of speed by up to a quarter of a second.
    co_await Seconds(0.25f);
  }
}

void GunnersPlace::Started() {
  const TankAI& brain = *Truck->RefTankAI;
  Object& gunner = SpawnUnder(Self(), SoldierManager::Instance->RiflemanPrefab(brain.Faction));
  SoldierMotor& motor = *gunner.Get<SoldierMotor>();
  motor.Sector = Truck->RefTankMotor->Sector;
  motor.Artillerist = true;
  motor.OperatingMG = true;
  TankControl::HoldFast(motor);
  brain.RefGatlingGunControl->CrewGunner = gunner;
  StartLoop<&GunnersPlace::Watch>();
}

Loop GunnersPlace::Watch() {
  while (!Truck->Destroyed) co_await Seconds(0.5f);
  // The gunner may already be gone, and then there is nothing to do.
  if (const Ref<SoldierMotor> gunner = Self().GetInChildren<SoldierMotor>()) {
    // At his gun, his death would leave the wreck passive, and so never replaced.
    gunner->OperatingMG = false;
    gunner->SoldierDeath();
  }
}

}  // namespace motti
