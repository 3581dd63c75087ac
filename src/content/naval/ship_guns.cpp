#include "content/naval/ship_guns.h"

#include "content/naval/ship_models.h"
#include "naval/ironclad_control.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

void MountGun(Object& deck, const GunPlace& place, BatterySide side) {
  const float outwards = side == BatterySide::kLeft ? -1 : 1;
  const float heading = side == BatterySide::kFront ? 0 : 90 * outwards;
  Object& mount = deck.AddChild("ShipGun", place.Trunnion * Vec3{outwards, 1, 1}, {0, heading, 0});
  if (place.Kind != Mount::kPort)
    mount.Add<ModelView>(place.Kind == Mount::kTurret ? models::kShipTurret : models::kDeckGunMount);
  Object& barrel = mount.AddChild("Barrel");
  barrel.Add<ModelView>(place.Heavy ? models::kShipTurretBarrel : models::kDeckGunBarrel);
}

}  // namespace

void ArmShip(IroncladControl&, Object& deck, const ShipPlan& plan) {
  for (const GunPlace& place : plan.BowGuns) MountGun(deck, place, BatterySide::kFront);
  for (const GunPlace& place : plan.SideGuns) {
    MountGun(deck, place, BatterySide::kLeft);
    MountGun(deck, place, BatterySide::kRight);
  }
}

}  // namespace motti
