// The templates of villages and works.
#include "common/tags.h"
#include "content/buildings/buildings.h"
#include "content/buildings/designs.h"
#include "content/buildings/pick_ups.h"
#include "content/buildings/ruins.h"
#include "content/effects/effects.h"
#include "content/models/palette.h"
#include "content/sounds/speakers.h"
#include "content/sounds/work.h"
#include "economy/buildings/church_control.h"
#include "economy/buildings/destruction_control.h"
#include "economy/buildings/factory_control.h"
#include "economy/buildings/house_control.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "terrain/light_control.h"
#include "vehicles/rotator_generic.h"

namespace motti::templates {
namespace {

using enum Fabric;

// These live at namespace scope because the buildings keep pointers to the damage templates inside
// them. The string is the stem of those templates' names, as in "HouseScarred".
const auto kLogHouse = Destructible::Of<designs::kLogHouse>("House", kTimber);
const auto kPlankHouse = Destructible::Of<designs::kPlankHouse>("PlankHouseSummer", kTimber);
const auto kVillageHouse = Destructible::Of<designs::kVillageHouse>("RussianVillageHouse", kTimber);
const auto kThatchedHouse = Destructible::Of<designs::kThatchedHouse>("RussianVillageHouseAlt", kTimber);
const auto kBarn = Destructible::Of<designs::kBarn>("BarnOpen", kTimber);
const auto kHayShed = Destructible::Of<designs::kHayShed>("BarnOpenLow", kTimber);
const auto kWindmill = Destructible::Of<designs::kWindmill>("WindmillRussian", kTimber);
// Large timber burns like the houses do, but with the fire, remains and plot scaled by 1.5.
const auto kChurch = Destructible::Of<designs::kChurch>("ChurchWoodSmall", kLargeTimber);
const auto kChapel = Destructible::Of<designs::kChapel>("ChapelSmall", kTimber);
const auto kWarehouse = Destructible::Of<designs::kWarehouse>("WarehouseWalls", kLargeTimber);
// Masonry, so it is not marked combustible, unlike the plain warehouse.
const auto kWorkshop = Destructible::Of<designs::kWorkshop>("WarehouseWallsWorkshop", kMasonry);
const auto kDerrick = Destructible::Of<designs::kOilWell>("OilWell", kLargeTimber);
const auto kFinnishFactory = Destructible::Of<designs::kFinnishFactory>("FactoryAxis", kMasonry);
const auto kSovietFactory = Destructible::Of<designs::kSovietFactory>("FactorySoviet", kMasonry);

// 0.08 is the height at which Site::Foundation draws a floor, 0.02 above the stone.
constexpr Vec3 kOnTheFloor{-1.4f, 0.08f, 0.9f};

// What is hung on the intact model goes when that does.
Object& IntactPart(const DestructionControl& building) { return *building.OriginalObjects[0]; }

// Needs a building that has been raised, since the sound hangs on its first original object. The
// control gets the source too, so that it can stop it.
void AddWorkingSound(DestructionControl& building, const Clip& clip) {
  building.AudioToStop = AddSound(IntactPart(building), SoundKind::kAmbience, clip);
}

// Lit from dusk to dawn; it goes out with the intact house.
void LightWindows(Object& house) {
  house.Add<LightControl>().LightObject = AddNightLamp(house, "HouseLight", {0, 1.8f, 0}, palette::kLampLight, 12);
}

// The house and its destruction control refer to each other, so both must exist before the links
// are set. The lamp hangs on the intact model, while HouseControl and the find hang on the root
// and do not depend on that model.
void MakeHouse(Object& root, const Destructible& kind, Goods find) {
  DestructionControl& building = kind.Raise(root);
  LightWindows(IntactPart(building));
  auto& house = root.Add<HouseControl>();
  house.RefDestructionControl = building;
  // HouseControl gets the intact model's view alone; the damaged states are separate templates.
  house.HouseMeshes.Add(IntactPart(building).Get<ModelView>());
  house.Black = Colour::Hex(0x3a3634);
  building.HouseType = true;
  building.RefHouseControl = house;
  AddFind(root, find, kOnTheFloor);
}

// The bell is a child of the root, 6 m up for church and chapel alike, and so is not part of the
// intact model.
void MakeChurch(Object& root, const Destructible& kind, bool big) {
  auto& church = root.Add<ChurchControl>();
  church.RefDestructionControl = kind.Raise(root);
  church.BigChurch = big;
  church.BellAudioSource = AddSpeaker(root.AddChild("Bell", kUp * 6.0f), SoundKind::kSignal);
}

// Hum and smoke hang on the intact model and go with it. FactoryControl sits on the root, and
// learns of the building's state through its reference.
void MakeFactory(Object& root, const Destructible& kind, bool axis) {
  DestructionControl& building = kind.Raise(root);
  AddWorkingSound(building, clips::kFactoryHum);
  AddEffect(IntactPart(building), "Smoke", effects::kFunnelSmoke, designs::kFactoryStackTop);
  auto& factory = root.Add<FactoryControl>();
  factory.RefDestructionControl = building;
  factory.Axis = axis;
}

}  // namespace

// The house templates differ in just two things, the design and what may be found inside;
// MakeHouse does the rest.
const Template kHouse("House", [](Object& root) { MakeHouse(root, kLogHouse, Goods::kTobacco); });
const Template kPlankHouseSummer("PlankHouseSummer",
                                 [](Object& root) { MakeHouse(root, kPlankHouse, Goods::kDispatches); });
const Template kRussianVillageHouse("RussianVillageHouse",
                                    [](Object& root) { MakeHouse(root, kVillageHouse, Goods::kCloth); });
const Template kRussianVillageHouseAlt("RussianVillageHouseAlt",
                                       [](Object& root) { MakeHouse(root, kThatchedHouse, Goods::kMail); });

const Template kBarnOpen("BarnOpen", [](Object& root) {
  kBarn.Raise(root);
  // Two separate finds, each with the default chance of 0.3, so the barn may hold both, one or
  // neither.
  AddFind(root, Goods::kWood, kOnTheFloor);
  AddFind(root, Goods::kIron, {1.6f, 0.08f, 1.2f});
});

const Template kBarnOpenLow("BarnOpenLow", [](Object& root) {
  kHayShed.Raise(root);
  // Laid at ground level, unlike the finds that lie on a floor at 0.08.
  AddFind(root, Goods::kOil, {1.2f, 0, 2.4f});
});

const Template kWaterWell("WaterWell", [](Object& root) { designs::kWell.Raise(root, tags::kStructure); });

const Template kWindmillRussian("WindmillRussian", [](Object& root) {
  DestructionControl& mill = kWindmill.Raise(root);
  AddWorkingSound(mill, clips::kWindmillSails);
  // A child of the intact model, so the sails vanish with the mill. Its origin is the hub, 7.2 m
  // up and 2.75 m ahead, which makes the turn about z a turn about the axle.
  Object& sails = IntactPart(mill).AddChild("Sails", designs::kWindmillHub);
  auto& spin = sails.Add<RotatorGeneric>();
  spin.MeshRend = sails.Add<ModelView>(models::kWindmillSails);
  spin.AxisZ = true;
  spin.RotationOn = true;
  spin.Speed = 3;
});

const Template kChurchWoodSmall("ChurchWoodSmall", [](Object& root) { MakeChurch(root, kChurch, true); });

const Template kChapelSmall("ChapelSmall", [](Object& root) {
  MakeChurch(root, kChapel, false);
  // The root is passed here because MakeChurch returns nothing; a find needs a parent object, not
  // the building's control.
  AddFind(root, Goods::kDispatches, {0.8f, 0.08f, -1.4f});
});

const Template kWarehouseWalls("WarehouseWalls", [](Object& root) {
  // Daily stock takes the DestructionControl that Raise returns, since it is tied to the state of
  // the building.
  AddDailyStock(kWarehouse.Raise(root), Goods::kWood, {-1, 0.08f, 3.5f});
});

const Template kWarehouseWallsWorkshop("WarehouseWallsWorkshop", [](Object& root) {
  // Two kinds of supply: the iron is tied to the building's state, while the coal is a single find
  // on the root with no link to it.
  AddDailyStock(kWorkshop.Raise(root), Goods::kIron, {-1, 0.08f, 3.5f});
  AddFind(root, Goods::kCoal, {0, 0.08f, -4});
});

const Template kOilWell("OilWell", [](Object& root) {
  DestructionControl& well = kDerrick.Raise(root);
  // Both calls need the control from Raise: the sound to reach the intact model, the stock to
  // follow the state of the well.
  AddWorkingSound(well, clips::kOilWellPump);
  AddDailyStock(well, Goods::kOil, {0, 0, 3.2f});
});

// The flag is all that tells FactoryControl which side's factory this is; it does not follow from
// the design.
const Template kFactoryAxis("FactoryAxis", [](Object& root) { MakeFactory(root, kFinnishFactory, true); });
const Template kFactorySoviet("FactorySoviet", [](Object& root) { MakeFactory(root, kSovietFactory, false); });

}  // namespace motti::templates
