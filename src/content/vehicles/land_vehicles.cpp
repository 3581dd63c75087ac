/*
 * Defines the land vehicles of both sides and makes them available to the game. A VehicleDesign
 * holds what is the same for either side, and a Template calls Finnish or Soviet, which add side,
 * kind, paint and number before BuildVehicle does the work. AddLandVehicles hands the templates to
 * the BuildManager, which must already exist, and to a new TankManager that finds replacements in
 * lists. Maps use PlaceVehicle for a vehicle in service and ParkVehicle for an empty one.
 */
#include "content/vehicles/land_vehicles.h"

#include "content/maps/landscape.h"
#include "content/models/palette.h"
#include "content/scenes/battle.h"
#include "content/vehicles/sled.h"
#include "content/vehicles/vehicle_dressing.h"
#include "content/vehicles/vehicle_panels.h"
#include "content/vehicles/vehicle_rig.h"
#include "economy/build_manager.h"
#include "vehicles/sleds/sled_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_motor.h"
#include "vehicles/trains/train_manager.h"

namespace motti {
namespace {

using enum Armament;
using enum VehicleKind;
using namespace palette;

// A design names neither side nor paint, which lets both armies share one, as they do this tank.
// All values go by position: the name, the class and the weapon in English, Russian, Spanish,
// German and Finnish, the look, the armament, and then the figures. A new text must keep that
// order of languages.
constexpr VehicleDesign kT26{"T-26",
                             {"Light Tank", "Лёгкий танк", "Tanque ligero", "Leichter Panzer", "Kevyt vaunu"},
                             {"45 mm Gun", "Пушка 45 мм", "Cañón de 45 mm", "45-mm-Kanone", "45 mm tykki"},
                             &looks::kT26,
                             kCannon,
                             100,
                             1,
                             1.2f,
                             3,
                             true};
// The last value is left out here and takes its default. Values can be dropped from the end but
// not from the middle, because they are matched by position.
constexpr VehicleDesign kOT130{
    "OT-130",
    {"Flame Tank", "Огнемётный танк", "Tanque lanzallamas", "Flammpanzer", "Liekinheitinvaunu"},
    {"Flamethrower", "Огнемёт", "Lanzallamas", "Flammenwerfer", "Liekinheitin"},
    &looks::kOT130,
    kFlamethrower,
    100,
    1,
    1.2f,
    3};
constexpr VehicleDesign kT28{"T-28",
                             {"Medium Tank", "Средний танк", "Tanque medio", "Mittlerer Panzer", "Keskiraskas vaunu"},
                             {"76 mm Howitzer", "Гаубица 76 мм", "Obús de 76 mm", "76-mm-Haubitze", "76 mm haupitsi"},
                             &looks::kT28,
                             kHowitzer,
                             130,
                             0.9f,
                             1,
                             4,
                             true};
constexpr VehicleDesign kT34{"T-34",
                             {"Medium Tank", "Средний танк", "Tanque medio", "Mittlerer Panzer", "Keskiraskas vaunu"},
                             {"76 mm Gun", "Пушка 76 мм", "Cañón de 76 mm", "76-mm-Kanone", "76 mm tykki"},
                             &looks::kT34,
                             kCannon,
                             130,
                             1.1f,
                             1,
                             4,
                             true};
// The list stops after the third figure, as it does for the KV-2 and the StuG III, so the
// remaining values are the defaults.
constexpr VehicleDesign kSU76{
    "SU-76",
    {"Assault Gun", "Штурмовое орудие", "Cañón de asalto", "Sturmgeschütz", "Rynnäkkötykki"},
    {"76 mm Field Gun", "Полевая пушка 76 мм", "Cañón de campaña de 76 mm", "76-mm-Feldkanone", "76 mm kenttätykki"},
    &looks::kSU76,
    kHowitzer,
    80,
    1,
    0.6f};
constexpr VehicleDesign kKV1{"KV-1",
                             {"Heavy Tank", "Тяжёлый танк", "Tanque pesado", "Schwerer Panzer", "Raskas vaunu"},
                             {"76 mm Gun", "Пушка 76 мм", "Cañón de 76 mm", "76-mm-Kanone", "76 mm tykki"},
                             &looks::kKV1,
                             kCannon,
                             160,
                             0.85f,
                             0.8f,
                             4,
                             true};
// The first two figures equal those of the KV-1. The two differ in look, armament and the third
// figure, 0.6 against 0.8.
constexpr VehicleDesign kKV2{
    "KV-2",
    {"Heavy Tank", "Тяжёлый танк", "Tanque pesado", "Schwerer Panzer", "Raskas vaunu"},
    {"152 mm Howitzer", "Гаубица 152 мм", "Obús de 152 mm", "152-mm-Haubitze", "152 mm haupitsi"},
    &looks::kKV2,
    kHowitzer,
    160,
    0.85f,
    0.6f};
// Three things bear this name: the look in looks, this design, and the template in templates. The
// design points to the look, and the template builds from the design.
constexpr VehicleDesign kPanzerIII{
    "Panzer III",
    {"Medium Tank", "Средний танк", "Tanque medio", "Mittlerer Panzer", "Keskiraskas vaunu"},
    {"50 mm Gun", "Пушка 50 мм", "Cañón de 50 mm", "50-mm-Kanone", "50 mm tykki"},
    &looks::kPanzerIII,
    kCannon,
    100,
    1,
    1,
    4,
    true};
constexpr VehicleDesign kPanzerIV{
    "Panzer IV",
    {"Medium Tank", "Средний танк", "Tanque medio", "Mittlerer Panzer", "Keskiraskas vaunu"},
    {"75 mm Gun", "Пушка 75 мм", "Cañón de 75 mm", "75-mm-Kanone", "75 mm tykki"},
    &looks::kPanzerIV,
    kCannon,
    120,
    1,
    1,
    4,
    true};
constexpr VehicleDesign kStuG{"StuG III",
                              {"Assault Gun", "Штурмовое орудие", "Cañón de asalto", "Sturmgeschütz", "Rynnäkkötykki"},
                              {"75 mm Gun", "Пушка 75 мм", "Cañón de 75 mm", "75-mm-Kanone", "75 mm tykki"},
                              &looks::kStuG,
                              kHowitzer,
                              110,
                              1,
                              0.6f};
// The four barrels are a single gun model in the look, and the armament is an ordinary kCannon.
constexpr VehicleDesign kFlakPanzer{
    "Flakpanzer IV",
    {"Anti-aircraft Tank", "Зенитный танк", "Tanque antiaéreo", "Flakpanzer", "Ilmatorjuntavaunu"},
    {"4 x 20 mm Guns", "4 пушки 20 мм", "4 cañones de 20 mm", "4 x 20-mm-Kanonen", "4 x 20 mm tykit"},
    &looks::kFlakPanzer,
    kCannon,
    90,
    1,
    1.5f,
    4,
    true};
// Armament and weapon name are separate values: what is called a gun here is a kHowitzer, as on
// the StuG III. Changing the text does not change the armament.
constexpr VehicleDesign kTiger{"Tiger",
                               {"Heavy Tank", "Тяжёлый танк", "Tanque pesado", "Schwerer Panzer", "Raskas vaunu"},
                               {"88 mm Gun", "Пушка 88 мм", "Cañón de 88 mm", "88-mm-Kanone", "88 mm tykki"},
                               &looks::kTiger,
                               kHowitzer,
                               160,
                               0.85f,
                               0.7f,
                               4,
                               true};
constexpr VehicleDesign kHalfTrack{"Sd.Kfz. 251",
                                   {"Half-track", "Бронетранспортёр", "Semioruga", "Halbkettenwagen", "Puolitelavaunu"},
                                   {"37 mm Gun", "Пушка 37 мм", "Cañón de 37 mm", "37-mm-Kanone", "37 mm tykki"},
                                   &looks::kHalfTrack,
                                   kCannon,
                                   70,
                                   0.9f,
                                   1.2f,
                                   3};
// The prefix matters: kArmouredCar without looks:: is the vehicle kind, brought in by the using
// enum above.
constexpr VehicleDesign kBA10{"BA-10",
                              {"Armoured Car", "Бронеавтомобиль", "Blindado", "Panzerwagen", "Panssariauto"},
                              {"45 mm Gun", "Пушка 45 мм", "Cañón de 45 mm", "45-mm-Kanone", "45 mm tykki"},
                              &looks::kArmouredCar,
                              kCannon,
                              70,
                              1,
                              1.2f,
                              3,
                              true};
// Both sides use this design, and both versions are painted in whitewash.
constexpr VehicleDesign kAerosani{"NKL-6",
                                  {"Propeller Sled", "Аэросани", "Aerotrineo", "Propellerschlitten", "Propellikelkka"},
                                  {"Machine Gun", "Пулемёт", "Ametralladora", "Maschinengewehr", "Konekivääri"},
                                  &looks::kPropellerSled,
                                  kMachineGun,
                                  50,
                                  1,
                                  2,
                                  2};
constexpr VehicleDesign kSisu{"Sisu",
                              {"Truck", "Грузовик", "Camión", "Lastwagen", "Kuorma-auto"},
                              {"Machine Gun", "Пулемёт", "Ametralladora", "Maschinengewehr", "Konekivääri"},
                              &looks::kFinnishTruck,
                              kMachineGun,
                              60,
                              1.2f,
                              3,
                              1};
// The figures match those of the Sisu, so the trucks of the two sides differ in name and look but
// not in these values.
constexpr VehicleDesign kZis{"ZIS-5",
                             {"Truck", "Грузовик", "Camión", "Lastwagen", "Kuorma-auto"},
                             {"Machine Gun", "Пулемёт", "Ametralladora", "Maschinengewehr", "Konekivääri"},
                             &looks::kSovietTruck,
                             kMachineGun,
                             60,
                             1.2f,
                             3,
                             1};
// Its template is built with the kind kTruck. What sets it apart from the plain truck is this
// design, with its own look and armament.
constexpr VehicleDesign kBM13{
    "BM-13",
    {"Rocket Launcher", "Реактивная установка", "Lanzacohetes", "Raketenwerfer", "Raketinheitin"},
    {"16 x 132 mm Rockets", "16 ракет 132 мм", "16 cohetes de 132 mm", "16 x 132-mm-Raketen", "16 x 132 mm raketit"},
    &looks::kRocketTruck,
    kRocketRamp,
    60,
    1.1f,
    0.7f,
    2};

// Three parts in ten of whitewash set Finnish vehicles apart from Soviet ones of the same design.
constexpr Colour kFinnishPaint = kFinnishGreen.MixedWith(kWhitewash, 0.3f);
constexpr Colour kGermanPaint = kArmourGrey.Shaded(1.1f);
constexpr Colour kSovietPaint = kSovietGreen.Shaded(1.1f);

// The paint is passed in because Finnish vehicles wear several. The number may be left out for
// kinds other than tanks, whose templates all state it.
void Finnish(Object& root, const VehicleDesign& design, VehicleKind kind, Colour paint, int sub_type = 0) {
  BuildVehicle(root, design, {Side::kFinnish, kind, paint, sub_type});
}

void Soviet(Object& root, const VehicleDesign& design, VehicleKind kind, int sub_type = 0) {
  // The Soviet side has one paint for everything but the propeller sled, so the kind is enough to
  // choose it.
  BuildVehicle(root, design, {Side::kSoviet, kind, kind == kPropellerSled ? kWhitewash : kSovietPaint, sub_type});
}

}  // namespace

// A tank's number is its place among the replacements below.
const Template templates::kT26FIN("T26FIN", [](Object& root) { Finnish(root, kT26, kFinnishTank, kFinnishPaint, 0); });
const Template templates::kOT130FlameTankFIN("OT130FlameTankFIN", [](Object& root) {
  Finnish(root, kOT130, kFinnishTank, kFinnishPaint, 1);
});
const Template templates::kT28FIN("T28FIN", [](Object& root) { Finnish(root, kT28, kFinnishTank, kFinnishPaint, 2); });
const Template templates::kPanzerIVT1("PanzerIVT1",
                                      [](Object& root) { Finnish(root, kPanzerIV, kFinnishTank, kGermanPaint, 3); });
const Template templates::kStuG3F("StuG3F", [](Object& root) { Finnish(root, kStuG, kFinnishTank, kFinnishPaint, 4); });
const Template templates::kFlakPanzerIV("FlakPanzerIV",
                                        [](Object& root) { Finnish(root, kFlakPanzer, kFinnishTank, kArmourSand, 5); });
// The motti:: is needed: while a member of templates is being defined, a plain kTiger would find
// the template itself and not the design. The same holds for the other templates that share a name
// with their design.
const Template templates::kTiger("Tiger",
                                 [](Object& root) { Finnish(root, motti::kTiger, kFinnishTank, kArmourSand, 6); });
const Template templates::kPanzerIII("PanzerIII", [](Object& root) {
  Finnish(root, motti::kPanzerIII, kFinnishTank, kGermanPaint, 7);
});
// The number stays 0, since vehicles other than tanks are replaced by kind and not by number.
const Template templates::kSdKfz251C("SdKfz251C",
                                     [](Object& root) { Finnish(root, kHalfTrack, kArmouredCar, kGermanPaint); });
const Template templates::kAerosaniNKL6FIN("AerosaniNKL6FIN",
                                           [](Object& root) { Finnish(root, kAerosani, kPropellerSled, kWhitewash); });
const Template templates::kTruckFIN("TruckFIN", [](Object& root) { Finnish(root, kSisu, kTruck, kFinnishPaint); });

const Template templates::kT26RUS("T26RUS", [](Object& root) { Soviet(root, kT26, kSovietTank, 0); });
const Template templates::kOT130FlameTank("OT130FlameTank", [](Object& root) { Soviet(root, kOT130, kSovietTank, 1); });
const Template templates::kT28RUS("T28RUS", [](Object& root) { Soviet(root, kT28, kSovietTank, 2); });
const Template templates::kT34("T34", [](Object& root) { Soviet(root, motti::kT34, kSovietTank, 3); });
const Template templates::kSU76("SU76", [](Object& root) { Soviet(root, motti::kSU76, kSovietTank, 4); });
const Template templates::kKV1("KV1", [](Object& root) { Soviet(root, motti::kKV1, kSovietTank, 5); });
const Template templates::kKV2("KV2", [](Object& root) { Soviet(root, motti::kKV2, kSovietTank, 6); });
// The design is that of the plain T-34. The number 7 is what tells this one apart when it is
// built, so it must not be given the 3 of the other.
const Template templates::kT34WithRiders("T34WithRiders",
                                         [](Object& root) { Soviet(root, motti::kT34, kSovietTank, 7); });
// The template's name differs from that of its design, which is the BA-10.
const Template templates::kBM10("BM10", [](Object& root) { Soviet(root, kBA10, kArmouredCar); });
const Template templates::kAerosaniNKL6RUS("AerosaniNKL6RUS",
                                           [](Object& root) { Soviet(root, kAerosani, kPropellerSled); });
const Template templates::kTruckRUS("TruckRUS", [](Object& root) { Soviet(root, kZis, kTruck); });
// It shares kind and number with the plain truck, and the list of replacements names that truck
// for them, not this vehicle.
const Template templates::kBM13RocketArtillery("BM13RocketArtillery",
                                               [](Object& root) { Soviet(root, kBM13, kTruck); });

namespace {

// The registry keeps addresses, so the templates have to live as long as the program, as these
// namespace-scope constants do. The T-34 with riders is not entered here and is reached through
// the list of replacements.
void Register(TemplateRegistry& registry) {
  registry.T26FIN = &templates::kT26FIN;
  registry.T26RUS = &templates::kT26RUS;
  registry.OT130FlameTankFIN = &templates::kOT130FlameTankFIN;
  registry.OT130FlameTank = &templates::kOT130FlameTank;
  registry.T28FIN = &templates::kT28FIN;
  registry.T28RUS = &templates::kT28RUS;
  registry.TruckFIN = &templates::kTruckFIN;
  registry.TruckRUS = &templates::kTruckRUS;
  registry.AerosaniNKL6FIN = &templates::kAerosaniNKL6FIN;
  registry.AerosaniNKL6RUS = &templates::kAerosaniNKL6RUS;
  registry.PanzerIII = &templates::kPanzerIII;
  registry.PanzerIVT1 = &templates::kPanzerIVT1;
  registry.Tiger = &templates::kTiger;
  registry.StuG3F = &templates::kStuG3F;
  registry.FlakPanzerIV = &templates::kFlakPanzerIV;
  registry.SdKfz251C = &templates::kSdKfz251C;
  registry.T34 = &templates::kT34;
  registry.SU76 = &templates::kSU76;
  registry.KV1 = &templates::kKV1;
  registry.KV2 = &templates::kKV2;
  registry.BM10 = &templates::kBM10;
  registry.BM13RocketArtillery = &templates::kBM13RocketArtillery;
  // The sled is built elsewhere but entered here along with the vehicles.
  registry.Sled = &templates::kSled;
}

void ListReplacements(TankManager& manager) {
  namespace t = templates;
  // The place in the list must equal the number given in the template above: the Tiger is built
  // with 6 and stands at index 6. Inserting a tank in the middle therefore means renumbering every
  // one after it, so add new ones at the end of both.
  manager.TankFrepabsFIN = {&t::kT26FIN, &t::kOT130FlameTankFIN, &t::kT28FIN, &t::kPanzerIVT1,
                            &t::kStuG3F, &t::kFlakPanzerIV,      &t::kTiger,  &t::kPanzerIII};
  manager.TankFrepabsRUS = {&t::kT26RUS, &t::kOT130FlameTank, &t::kT28RUS, &t::kT34, &t::kSU76, &t::kKV1,
                            &t::kKV2,    &t::kT34WithRiders};
  // Slots 3, 4 and 5 hold the armoured car, the propeller sled and the truck, in the same order
  // for both sides. The first three are empty, as tanks come from the lists above, and must stay
  // to keep the others in place.
  manager.VehicleFrepabsFIN = {nullptr, nullptr, nullptr, &t::kSdKfz251C, &t::kAerosaniNKL6FIN, &t::kTruckFIN};
  manager.VehicleFrepabsRUS = {nullptr, nullptr, nullptr, &t::kBM10, &t::kAerosaniNKL6RUS, &t::kTruckRUS};
}

}  // namespace

void AddLandVehicles(const Battle& battle) {
  Register(*BuildManager::Instance);
  // The lists are filled as soon as the manager is added, before anything here could ask it for a
  // replacement.
  ListReplacements(battle.Managers.Add<TankManager>());
  battle.Managers.Add<SledManager>();
  battle.Managers.Add<TrainManager>();
  AddVehiclePanels(battle);
}

Object& PlaceVehicle(const Terrain& terrain, const Template& kind, Vec2 place, float heading, int sector,
                     Ref<Object> respawn_base) {
  Object& vehicle = PlaceOn(terrain, kind, place, heading);
  // PlaceOn sets the vehicle by the terrain. The lift of twice the origin's height then lets it
  // start above the ground and not stuck in it.
  vehicle.Move(kUp * 2.0f * kVehicleOriginHeight);
  // The motor and the control are used without a check, so the template must build a vehicle that
  // has both.
  vehicle.Get<TankMotor>()->Sector = sector;
  vehicle.Get<TankControl>()->RespawnBase = respawn_base;
  return vehicle;
}

Object& ParkVehicle(const Terrain& terrain, const Template& kind, Vec2 place, float heading, int sector) {
  // No respawn base is passed on, so a parked vehicle has the default one.
  Object& vehicle = PlaceVehicle(terrain, kind, place, heading, sector);
  // The vehicle is first built and placed like any other, complete with crew, and is then emptied.
  // Both settings are needed: one makes it passive, the other takes the crew out.
  vehicle.Get<TankControl>()->Passive = true;
  vehicle.Get<TankControl>()->Crew = 0;
  // Not every vehicle has a place for a gunner, so a missing one is simply passed over.
  if (const Ref<GunnersPlace> gunner = vehicle.GetInChildren<GunnersPlace>()) {
    gunner->Self().Hide();
    // Hiding the figure changes only what is seen. The flag has to be cleared with it, or the AI
    // would still count on a gunner.
    vehicle.Get<TankAI>()->MG_GunnerPresent = false;
  }
  return vehicle;
}

}  // namespace motti
