#include "content/vehicles/vehicle_dressing.h"

#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"
#include "shell/camera_main_control.h"

namespace motti {
namespace {

constexpr Colour kBurnt = Colour::Hex(0x3a3330);
constexpr float kAimingRange = 150;  // where the middle of the view meets the line of the gun

}  // namespace

void Paint(const Object& root, Colour paint) {
  for (const Ref<ModelView>& part : root.GetAllInChildren<ModelView>()) part->Tint = paint;
}

void Scorching::SwitchedOn() { Paint(*Vehicle, kBurnt); }

void SteeringLinkage::Frame() {
  for (const Ref<Object>& knuckle : Knuckles) {
    if (knuckle->LocalRotation() != Self().LocalRotation()) knuckle->SetLocalRotation(Self().LocalRotation());
  }
}

void ChaseView::SwitchedOn() {
  Self().Get<Camera>()->FarClip = CameraMainControl::Instance->FarClipPlane;
  Frame();
}

void ChaseView::Frame() {
  const Object& gun = *Self().Parent();
  const bool sighting = Self().Get<Camera>()->FieldOfView < 60;
  Self().SetPosition(sighting ? gun.ToWorld(Eye) : AboveGround(gun.ToWorld(Behind), 1.2f));
  Self().Face(gun.ToWorld(kForward * kAimingRange));
}

void DustRaiser::SwitchedOn() { RestartLoop<&DustRaiser::Watch>(); }

Loop DustRaiser::Watch() {
  while (true) {
    co_await Seconds(0.5f);
    Dust->SetShown(Chassis->Speed() > 3);
  }
}

}  // namespace motti
