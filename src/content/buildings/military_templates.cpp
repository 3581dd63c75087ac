// The templates of camps and defences.
#include "artillery/mines/barbed_wire_control.h"
#include "campaign/officers_quarter_control.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/buildings/buildings.h"
#include "content/buildings/designs.h"
#include "content/buildings/ruins.h"
#include "content/effects/effects.h"
#include "content/models/palette.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "economy/buildings/bunker_control.h"
#include "economy/buildings/bunker_detect.h"
#include "economy/buildings/camp_fire_control.h"
#include "economy/buildings/camp_fire_detect.h"
#include "economy/buildings/destruction_control.h"
#include "economy/buildings/field_kitchen_control.h"
#include "economy/buildings/underground_shelter_control.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "shell/game_manager.h"

namespace motti {

namespace {

// Masonry keeps Raise from marking the bunker combustible. This object has to outlive the bunkers
// raised from it, since Raise stores pointers to the damage templates inside it.
const auto kConcreteBunker = Destructible::Of<designs::kBunker>("Bunker", Fabric::kMasonry);

// Returns the new child rather than the parent, so that the caller can hang its detecting
// component on the same object as the trigger.
Object& AddSensor(Object& parent, std::string_view name, Shape shape) {
  Object& sensor = parent.AddChild(name);
  sensor.SetLayer(layers::kDetectors);
  sensor.Add<Trigger>(std::move(shape));
  return sensor;
}

// The control sits on the root and the trigger on a child, joined by the detector's reference. The
// right side of an assignment is evaluated first, so the control exists before the sensor is made.
void MakeWire(Object& root, const Design& design, Vec3 size, Vec3 centre) {
  design.Raise(root, tags::kStructure);
  AddSensor(root, "Barbs", Shape::Box(size, centre)).Add<BarbedWireDetect>().RefBarbedWireControl =
      root.Add<BarbedWireControl>();
}

void MakeOfficersTent(Object& root, const Design& design) {
  design.Raise(root, tags::kStructure);
  root.AddChild("Quarters", {0, 0, 1.2f}).Add<OfficersQuarterControl>();
}

// Both doorways are solid to the side that does not hold the bunker.
Object& AddEntryBlocker(Object& site, Side holder, Vec3 rear_door) {
  Object& blocker = site.AddChild("EntryCollider", kUp);
  blocker.SetLayer(layers::BunkerEntry(holder));
  // The front doorway is the rear one turned half round the centre: a rear door at (2.15, 0, -3.5)
  // puts the second box at (-2.15, 0, 3.5). The two cannot be moved separately.
  for (const Vec3& door : {rear_door, -rear_door}) blocker.Add<Collider>(Shape::Box({2.2f, 4, 0.4f}, door));
  return blocker;
}

}  // namespace

void MakeBunker(Object& site, Side holder, std::string_view name) {
  DestructionControl& building = kConcreteBunker.Raise(site);
  building.Bunker = true;
  // These replace the 200, 120 and 40 that Raise has just set, so they must come after it. The
  // damage thresholds stay at 60% and 20% of the full value.
  building.HP = 600;
  building.LightDmgHP = 360;
  building.HeavyDmgHP = 120;

  const Vec2 size = designs::kBunkerSize;
  const Vec3 door{designs::kBunkerDoorX, 0, -size.y / 2};
  auto& bunker = site.Add<BunkerControl>();
  bunker.Faction = holder;
  bunker.BunkerName = name;
  // Copied after the override above; any earlier and it would be 200.
  bunker.HP = building.HP;
  // Outside the rear door: with a depth of 7 m the door is at z = -3.5 and the waypoint at z = -6.
  bunker.EntryWaypoints.Add(site.AddChild("EntryWaypoint", door + Vec3{0, 0.5f, -2.5f}));
  bunker.EntryCollider = AddEntryBlocker(site, holder, door);
  bunker.BunkerLight = AddNightLamp(site, "Light", {0, 2.4f, 0}, palette::kLampLight, 8);
  // 6 by 6 m, half a metre in from each edge of the plan, and lifted by half its height so that it
  // begins at the origin's level.
  AddSensor(site, "Interior", Shape::Box({size.x - 1, 2.4f, size.y - 1}, kUp * 1.2f))
      .Add<BunkerDetect>()
      .RefBunkerControl = bunker;
}

Object& AddShelter(Object& site, Side holder) {
  designs::kShelter.Raise(site, tags::kEarthWorks);
  // A stronghold raises its men 2 m below this.
  auto& shelter = site.AddChild("Shelter", kUp * 2.2f).Add<UndergroundShelterControl>();
  shelter.Faction = holder;
  // A child of the site, not of the raised Shelter object, so the 2.2 m lift does not apply to it.
  shelter.EntryWaypoints.Add(site.AddChild("EntryWaypoint", {0, 0.5f, -5}));
  return shelter.Self();
}

namespace templates {

const Template kCamp("Camp", [](Object& root) { designs::kFinnishCamp.Raise(root, tags::kStructure); });
const Template kCampRUS("CampRUS", [](Object& root) { designs::kSovietCamp.Raise(root, tags::kStructure); });
const Template kOfficersTent("OfficersTent",
                             [](Object& root) { MakeOfficersTent(root, designs::kFinnishOfficersTent); });
const Template kOfficersTentRUS("OfficersTentRUS",
                                [](Object& root) { MakeOfficersTent(root, designs::kSovietOfficersTent); });

// Ashes, flames, smoke and the sensor begin hidden, while the firewood shows. The control is
// handed a reference to each of them, because nothing else here links the parts together.
const Template kCampFire("CampFire", [](Object& root) {
  auto& fire = root.Add<CampFireControl>();
  fire.BonfireMesh = root.AddChild("Firewood").Add<ModelView>(models::kFirewood).Self();
  fire.BonfireAshesMesh = root.AddChild("Ashes").Add<ModelView>(models::kAshes).Self();
  fire.BonfireAshesMesh->Hide();
  fire.FireParticles = AddHiddenEffect(root, "Flames", effects::kCampFire, kUp * 0.15f);
  fire.SmokeParticles = AddHiddenEffect(root, "Smoke", effects::kChimneySmoke, kUp);
  AddSound(*fire.FireParticles, SoundKind::kAmbience, clips::kFireBurning);
  fire.Light = AddNightLamp(root, "Light", kUp * 0.8f, palette::kEmber, 14);
  fire.Detection = AddSensor(root, "Detection", Shape::Sphere(5)).Add<CampFireDetect>().Self();
  fire.Detection->Hide();
});

const Template kFieldKitchen("FieldKitchen", [](Object& root) {
  designs::kFieldKitchen.Raise(root, tags::kStructure);
  AddEffect(root, "Smoke", effects::kChimneySmoke, designs::kKitchenFlueTop);
  root.Add<FieldKitchenControl>();
});

const Template kBarbedWire("BarbedWire", [](Object& root) {
  // The trigger lies ahead of the root, from z = 0.85 to 1.75, and reaches from 0.3 m below the
  // origin to 1.3 m above it.
  MakeWire(root, designs::kKnifeRest, {3.2f, 1.6f, 0.9f}, {0, 0.5f, 1.3f});
});
const Template kBarbedWire4m("BarbedWire4m", [](Object& root) {
  MakeWire(root, designs::kWireCoil, {4, 1.6f, 0.9f}, {0, 0.5f, 1.3f});
});
const Template kBarbedWireTripod("BarbedWireTripod", [](Object& root) {
  // Runs along z from the root to 5.5 m ahead, in a strip from x = 1 to 1.4 around the fence's
  // offset.
  MakeWire(root, designs::kWireFence, {0.4f, 1.6f, 5.5f}, {designs::kFenceOffset, 0.5f, 2.75f});
});

const Template kDragonTeeth("DragonTeeth", [](Object& root) { designs::kDragonTeeth.Raise(root, tags::kStructure); });
const Template kLogFort("LogFort", [](Object& root) { designs::kLogFort.Raise(root, tags::kStructure); });
const Template kMG_Dugout("MG_Dugout", [](Object& root) { designs::kDugout.Raise(root, tags::kStructure); });
const Template kBunker("Bunker", [](Object& root) {
  // Without a game manager there is no player's side to ask for, and the bunker falls to the
  // Finns.
  MakeBunker(root, GameManager::Instance ? PlayerSide() : Side::kFinnish, "Field bunker");
});

}  // namespace templates

}  // namespace motti
