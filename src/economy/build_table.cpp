/*
 * Answers, from constant rows, which template a side gets for a build number and what it pays. The
 * rows hold pointers to members of the registry and of the costs, not values, so a question is
 * settled by the objects that the caller passes in, and a changed cost counts from the next call.
 * A button's template comes from its own row, but its number goes through BuildNumberOf first,
 * because one row has a template and no price of its own. The order of the rows is the numbering,
 * so a row put in the middle would shift those after it.
 */
#include "economy/build_table.h"

#include "platform/core/list.h"

namespace motti {

namespace {

using enum BuildExtra;
using Costs = BuildCosts;
using Made = TemplateRegistry;
using Charge = BuildRow::Charge;
using Message = BuildRow::Message;

constexpr Charge Wood(int Costs::*cost) { return {&Price::Wood, cost}; }
// Without a second cost both sides pay the first. Number 21 gives both, so there a Soviet player
// pays I16IronCost and a Finnish one FokkerXXI_IronCoast.
constexpr Charge Iron(int Costs::*cost, int Costs::*soviet_cost = nullptr) { return {&Price::Iron, cost, soviet_cost}; }
constexpr Charge Stone(int Costs::*cost) { return {&Price::Stone, cost}; }
constexpr Charge Cloth(int Costs::*cost) { return {&Price::Cotton, cost}; }
constexpr Charge Meat(int Costs::*cost) { return {&Price::Meat, cost}; }
// The third axis points forward, so a negative distance lies behind the player: the bunker's -1
// puts its origin one metre at his back.
constexpr Vec3 Ahead(float metres) { return {0, 0, metres}; }

constexpr Message NeedWood(std::string_view english) { return {english, "Нужно больше дерева!"}; }
constexpr Message NeedStone(std::string_view english) { return {english, "Нужно больше камней!"}; }
constexpr Message NeedIron(std::string_view english) { return {english, "Нужно больше железа!"}; }
constexpr Message kNeedCloth{"Need more cloth!", "Нужно больше ткани!"};
constexpr Message kNeedResources{"Resources needed!", "Необходимые ресурсы!"};

// A null Soviet entry makes TemplateFor fall back to the common one.
constexpr BuildRow::Entry kSame = nullptr;
// Logged is the last field of a row, so a logged row must also spell out its turn and extra, even
// when they are 0 and kNone.
constexpr bool kLogged = true;
constexpr int kFokkerButton = 21;
// Row 22 has a template but no charges, so Builds() is false for it. BuildNumberOf must turn 22
// into 21 before anything is priced or built.
constexpr int kI16Button = 22;

// clang-format off
constexpr std::array<BuildRow, kBuildTableSize> kRows{{
  // 1 to 8: defences.
  {&Made::BarbedWire, kSame, {Wood(&Costs::BarricadeWoodCost)},
   NeedWood("Need more wood!"), Ahead(1), 0, kNone, kLogged},
  {&Made::BarbedWire4m, kSame, {Cloth(&Costs::CottonBaleCottonCost)},
   kNeedCloth, Ahead(1), 0, kNone, kLogged},
  {&Made::BarbedWireTripod, kSame, {Wood(&Costs::GabionWoodCost)},
   NeedWood("Need more wood!"), Ahead(1), 0, kNone, kLogged},
  {&Made::DragonTeeth, kSame, {Stone(&Costs::DragonTeethStoneCost)},
   NeedStone("Need more stones!"), Ahead(1), 0, kNone, kLogged},
  {},  // digging
  {&Made::LogFort, kSame, {Wood(&Costs::LogFortWoodCost)},
   NeedWood("Need more Wood!"), kZero, 0, kNone, kLogged},
  {&Made::MG_Dugout, kSame, {Wood(&Costs::MG_DugoutWoodCost)},
   NeedWood("Need more Wood!"), Ahead(1), -180, kNone, kLogged},
  {&Made::Bunker, kSame, {Stone(&Costs::BunkerStoneCost)},
   NeedStone("Need more Stones!"), Ahead(-1), 90, kNone, kLogged},

  // 9 to 16: guns.
  {&Made::M1902_76mmHowitzerFIN, kSame, {Iron(&Costs::M1902_76mmHowitzerIronCost)},
   NeedIron("Need more iron!"), Ahead(1), 0, kOwnGun, kLogged},
  {&Made::M1909_122mmHowitzerRUS, kSame, {Iron(&Costs::M1909_122mmHowitzerIronCost)},
   NeedIron("Need more iron!"), Ahead(1), 0, kOwnGun, kLogged},
  {&Made::HeavyHowitzer203mm, kSame, {Iron(&Costs::Heavy203mmHowitzerIronCost)},
   NeedIron("Need more iron!"), Ahead(1), 0, kOwnGun, kLogged},
  {&Made::L39Lahti, kSame, {Iron(&Costs::L39LahtiIronCost)},
   NeedIron("Need more iron!"), Ahead(1), 0, kGun},
  {&Made::Bofors40mmAA, &Made::M1931_76mmAA, {Iron(&Costs::Bofors40mmAAIronCost)},
   kNeedResources, Ahead(1), 0, kGun, kLogged},
  {&Made::DahlgrenCSA, &Made::DahlgrenUnion, {Wood(&Costs::DahlgrenWoodCost), Iron(&Costs::DahlgrenIronCost)},
   kNeedResources, Ahead(1), 0, kGun},
  {&Made::Mortar, kSame, {Iron(&Costs::MortarIronCost)},
   kNeedResources, Ahead(1), 0, kOwnGun},
  {&Made::MaximMG, kSame, {Iron(&Costs::GatlingIronCost)},
   NeedIron("Need more iron!"), Ahead(1), 0, kOwnGun},

  // 17 to 24: vehicles.
  {&Made::T26FIN, &Made::T26RUS, {Iron(&Costs::T26IronCost)},
   NeedIron("Need more Iron!"), Ahead(3), -90, kVehicleSector},
  {&Made::OT130FlameTankFIN, &Made::OT130FlameTank, {Iron(&Costs::T26IronCost)},
   NeedIron("Need more Iron!"), Ahead(3), -90, kVehicleSector},
  {&Made::BM10, kSame, {Iron(&Costs::BM19IronCost)},
   NeedIron("Need more Iron!"), Ahead(3), -90, kVehicleSector},
  {&Made::AerosaniNKL6FIN, &Made::AerosaniNKL6RUS, {Wood(&Costs::NKL6WoodCost), Iron(&Costs::NKL6IronCost)},
   kNeedResources, Ahead(6)},
  {&Made::FokkerXXI, kSame, {Iron(&Costs::FokkerXXI_IronCoast, &Costs::I16IronCost)},
   kNeedResources, {-2, 0, 3}},
  {&Made::I16},  // built as number 21
  {&Made::TruckFIN, &Made::TruckRUS, {Iron(&Costs::TruckIronCost), Wood(&Costs::TruckWoodCost)},
   kNeedResources, Ahead(3), -90, kVehicleSector},
  {&Made::T28FIN, &Made::T28RUS, {Iron(&Costs::T28IronCost)},
   NeedIron("Need more Iron!"), Ahead(5), -90, kVehicleSector},

  // 25 to 32: the camp.
  {&Made::Camp, &Made::CampRUS, {Wood(&Costs::CampWoodCost), Cloth(&Costs::CampCottonCost)},
   kNeedResources, kZero, 0, kCamp, kLogged},
  {&Made::OfficersTent, &Made::OfficersTentRUS,
   {Wood(&Costs::OfficersTentWoodCost), Cloth(&Costs::OfficersTentCottonCost)},
   kNeedResources, Ahead(2), 0, kNone, kLogged},
  {&Made::House, kSame, {Wood(&Costs::HouseWoodCost)},
   NeedWood("Need more Wood!"), kZero, 0, kNone, kLogged},
  {&Made::FieldHospital},
  {&Made::Base},
  {&Made::CampFire, kSame, {Wood(&Costs::CampFireWoodCost)},
   NeedWood("Need more Wood!!"), Ahead(1)},
  {&Made::FieldKitchen, kSame, {Iron(&Costs::FieldKitchenIronCost), Meat(&Costs::FieldKitchenMeatCost)},
   kNeedResources, Ahead(2.5f), 0, kNone, kLogged},
  {&Made::Balloon, kSame, {Wood(&Costs::BalloonWoodCost), Cloth(&Costs::BalloonCottonCost)},
   kNeedResources, Ahead(1), 0, kNone, kLogged},
}};
// clang-format on

}  // namespace

// Null comes back for an empty row, such as digging, and also where the registry's own entry is
// not set, so callers must test the result.
const Template* BuildRow::TemplateFor(Side side, const TemplateRegistry& registry) const {
  const Entry entry = side == Side::kSoviet && SovietPrefab ? SovietPrefab : Prefab;
  return entry ? registry.*entry : nullptr;
}

// Number 23 charges iron and wood, number 1 wood alone. A stock that no charge names keeps the
// default of Price.
Price BuildRow::PriceFor(Side side, const BuildCosts& costs) const {
  Price price;
  for (const Charge& charge : Charges) {
    // The choice is made for each charge by itself, so a row could have a Soviet cost for one
    // stock and a common cost for the other.
    const auto cost = side == Side::kSoviet && charge.SovietCost ? charge.SovietCost : charge.Cost;
    // An unused charge has null pointers for both its cost and its stock, and following either
    // would be undefined. The amount is assigned and not added, so two charges on the same stock
    // in one row would leave just the second.
    if (cost) price.*charge.Stock = static_cast<float>(costs.*cost);
  }
  return price;
}

const BuildRow& BuildRowOf(int number) {
  // Numbers start at 1 and the array at 0. The error reports the array's index: number 0 is
  // reported as -1 and number 33 as 32, against a size of 32.
  if (number < 1 || number > kBuildTableSize) RaiseOutOfRange(number - 1, kBuildTableSize);
  return kRows[number - 1];
}

// Button 22 gives 21 and other buttons come back unchanged. The range is not checked here but in
// BuildRowOf.
int BuildNumberOf(int button) { return button == kI16Button ? kFokkerButton : button; }

}  // namespace motti
