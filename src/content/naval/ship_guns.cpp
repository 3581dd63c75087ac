/*
 * Hangs a ship's armament under its deck as the plan lays it out. ArmShip walks the plan, mounting
 * a bow gun once, a side gun twice and a mortar if there is one. MountGun enters its gun in the
 * battery of the given side; MountMortar hands the ship its mortar and tells the mortar's AI which
 * kind of vessel carries it. Faction and ShipType are read from the ship here, so both must be set
 * before ArmShip runs.
 */
#include "content/naval/ship_guns.h"

#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/mortar_ai.h"
#include "artillery/launchers/mortar_aim_motor.h"
#include "artillery/launchers/mortar_control.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/artillery/mounting.h"
#include "content/naval/ship_models.h"
#include "content/sounds/guns.h"
#include "naval/ironclad_control.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

void MountGun(IroncladControl& ship, Object& deck, const GunPlace& place, BatterySide side) {
  // The plan gives the trunnion for starboard, and port negates x: a trunnion at x = 2 is mounted
  // at -2 and heads -90 degrees. A bow gun keeps its x and heads 0.
  const float outwards = side == BatterySide::kLeft ? -1 : 1;
  const float heading = side == BatterySide::kFront ? 0 : 90 * outwards;
  Object& mount = deck.AddChild("ShipGun", place.Trunnion * Vec3{outwards, 1, 1}, {0, heading, 0});
  if (place.Kind != Mount::kPort)
    mount.Add<ModelView>(place.Kind == Mount::kTurret ? models::kShipTurret : models::kDeckGunMount);
  Object& barrel = mount.AddChild("Barrel");
  barrel.Add<ModelView>(place.Heavy ? models::kShipTurretBarrel : models::kDeckGunBarrel);

  // Nobody mans it: the ship picks its targets.
  Gun& gun = place.Heavy ? static_cast<Gun&>(AddHeavyGun(mount, barrel, 4.6f, clips::kShipGunFire))
                         : AddFieldGun(mount, barrel, 2.6f, clips::kShipGunFire);
  gun.Faction = ship.Faction;
  gun.NavalGun = true;
  ship.BatteryOn(side).Guns.Add(gun);
}

void MountMortar(IroncladControl& ship, Object& deck, Vec3 place) {
  Object& bed = deck.AddChild("ShipMortar", place);
  bed.Add<ModelView>(models::kShipMortarBed);
  Object& barrel = bed.AddChild("Barrel", kUp * 0.42f);
  barrel.Add<ModelView>(models::kShipMortarBarrel);
  MortarControl& mortar = AddMortar(bed, barrel, 0.7f);
  ship.MortarControl = mortar;
  mortar.Faction = ship.Faction;
  mortar.CrewPosGunner = bed.AddChild("CrewPosGunner", {-1.5f, 0.03f, -0.6f});
  mortar.CrewPosArtillerist = bed.AddChild("CrewPosArtillerist", {1.5f, 0.03f, -0.6f});

  MortarAI& brain = *mortar.RefMortarAI;
  brain.MortarSchoonerType = ship.ShipType == ShipKind::kMortarSchooner;
  brain.MortarBargeType = !brain.MortarSchoonerType;
  // A schooner's mortar is finished here. Without the tag, collider and aim motor that a barge's
  // gets below, it stays with its AI.
  if (brain.MortarSchoonerType) return;

  // The player may work a barge's mortar, which the barge makes solid once he is aboard.
  bed.SetTag(tags::kMortar);
  bed.SetLayer(layers::kDefault);
  bed.Add<Body>(BodySettings{.Kinematic = true});
  bed.Add<Collider>(Shape::Box({1.3f, 1, 1.3f}, kUp * 0.5f)).Disable();
  bed.Add<MortarAimMotor>().RefMortarControl = mortar;
}

}  // namespace

void ArmShip(IroncladControl& ship, Object& deck, const ShipPlan& plan) {
  for (const GunPlace& place : plan.BowGuns) MountGun(ship, deck, place, BatterySide::kFront);
  for (const GunPlace& place : plan.SideGuns) {
    MountGun(ship, deck, place, BatterySide::kLeft);
    MountGun(ship, deck, place, BatterySide::kRight);
  }
  if (plan.Mortar) MountMortar(ship, deck, {0, plan.Hull.Deck, *plan.Mortar});
}

}  // namespace motti
