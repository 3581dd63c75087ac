/*
 * Defines the templates that build each warship, transport and boat. Each one hands BuildShip a
 * single description that joins a plan, a model, a handling class, a crew and names in five
 * languages. Types that both navies have go through a helper that takes the side and picks the
 * name and the look; the rest are described in place. The plans and models are named inside the
 * build functions, so they are read when a ship is built and not while the templates themselves
 * are being set up.
 */
#include "content/naval/ships.h"

#include "content/naval/ship_builder.h"
#include "content/naval/ship_models.h"

namespace motti::templates {
namespace {

// The speeds noted here follow Power over Tonnes, at about 2.6 m/s for each unit: 2000 / 650 is
// 3.1 and gives 8. A change to the tonnage alone therefore changes the speed as well.
constexpr Seaworthiness kHeavy{.Power = 2000, .Tonnes = 650, .AngularDrag = 0.5f};    // 8 m/s
// The same power as kHeavy with 250 tonnes less: 2000 / 400 is 5, hence 13 m/s against 8.
constexpr Seaworthiness kRamming{.Power = 2000, .Tonnes = 400, .AngularDrag = 0.6f};  // 13 m/s
// Half the power of kHeavy, but on a lighter hull, so it loses only about 1 m/s.
constexpr Seaworthiness kSailing{.Power = 1000, .Tonnes = 370, .AngularDrag = 0.6f};  // 7 m/s
// Two boats that turn alike would chase each other round one circle for ever.
constexpr Seaworthiness kNimble{.Power = 200, .Tonnes = 44, .AngularDrag = 1.1f};    // 12 m/s
// 200 / 38 is 5.3, the highest ratio of the seven, so this is the fastest class. It gains 2 m/s on
// kNimble but has nearly three times its angular drag.
constexpr Seaworthiness kSwift{.Power = 200, .Tonnes = 38, .AngularDrag = 3};        // 14 m/s
// The power of the other two fast boats with more weight to push: 200 / 50 is 4, hence 11 m/s.
constexpr Seaworthiness kArmoured{.Power = 200, .Tonnes = 50, .AngularDrag = 3.2f};  // 11 m/s
// As light as kSwift, with less than half its power: 90 / 38 is 2.4, hence 6 m/s.
constexpr Seaworthiness kSluggish{.Power = 90, .Tonnes = 38, .AngularDrag = 2};      // 6 m/s

// The names in TypeName stand in a fixed order, English, Russian, Spanish, German and Finnish,
// which every ship here must keep. A side other than kFinnish takes the Soviet name and look, so a
// ship of no navy needs a description of its own, as kFlatboat has.
void PaddleGunboat(Object& root, Side side) {
  const bool finnish = side == Side::kFinnish;
  BuildShip(root, {.Name = finnish ? "Vellamo" : "Zarya",
                   .TypeName = {"Paddle gunboat", "Колёсная канонерка", "Cañonero de ruedas", "Raddampf-Kanonenboot",
                                "Siipiratastykkivene"},
                   .Navy = side,
                   .Kind = ShipKind::kSteamerGunboat,
                   .Plan = plans::kPaddleGunboat,
                   .Look = finnish ? models::kFinnishPaddleGunboat : models::kSovietPaddleGunboat,
                   .Handling = kHeavy,
                   .Gunners = 24,
                   .Marines = 12});
}

// Gunners is a number apart from the plan: kTransport has a place for a bow gun, yet the ship is
// given no gunners.
void Transport(Object& root, Side side) {
  const bool finnish = side == Side::kFinnish;
  BuildShip(root, {.Name = finnish ? "Aallotar" : "Volna",
                   .TypeName = {"Transport steamer", "Транспортный пароход", "Vapor de transporte", "Transportdampfer",
                                "Kuljetushöyrylaiva"},
                   .Navy = side,
                   .Kind = ShipKind::kTransport,
                   .Plan = plans::kTransport,
                   .Look = finnish ? models::kFinnishTransport : models::kSovietTransport,
                   .Handling = kHeavy,
                   .Gunners = 0});
}

// Here the side settles the handling too. The Finnish boat gets kNimble, at 12 m/s and with low
// angular drag, and the Soviet one kSwift, at 14 m/s, so the pair do not turn alike.
void TorpedoBoat(Object& root, Side side) {
  const bool finnish = side == Side::kFinnish;
  BuildShip(root, {.Name = finnish ? "Hauki" : "Strela",
                   .TypeName = {"Torpedo boat", "Торпедный катер", "Torpedero", "Torpedoboot", "Torpedovene"},
                   .Navy = side,
                   .Kind = ShipKind::kRam,
                   .Plan = plans::kTorpedoBoat,
                   .Look = finnish ? models::kFinnishTorpedoBoat : models::kSovietTorpedoBoat,
                   .Handling = finnish ? kNimble : kSwift,
                   .Variant = &IroncladControl::TorpedoBoat});
}

// Shares ShipKind::kRam with the torpedo boat and the big ironclad ram. Variant is what tells the
// three apart: each boat points to its own member of IroncladControl, and the big ram sets none.
void Gunboat(Object& root, Side side) {
  const bool finnish = side == Side::kFinnish;
  BuildShip(root, {.Name = finnish ? "Ahven" : "Chaika",
                   .TypeName = {"Armoured boat", "Бронекатер", "Lancha blindada", "Panzerboot", "Panssarivene"},
                   .Navy = side,
                   .Kind = ShipKind::kRam,
                   .Plan = plans::kSmallGunboat,
                   .Look = finnish ? models::kFinnishGunboat : models::kSovietGunboat,
                   .Handling = kArmoured,
                   .Variant = &IroncladControl::GunBoatSmall});
}

// Mines is set to 0 outright, as it is for the flatboat, while the other ships leave it at its
// default.
void Barge(Object& root, Side side) {
  const bool finnish = side == Side::kFinnish;
  BuildShip(root,
            {.Name = finnish ? "Made" : "Som",
             .TypeName = {"Mortar barge", "Миномётная баржа", "Barcaza mortero", "Mörserkahn", "Kranaatinheitinproomu"},
             .Navy = side,
             .Kind = ShipKind::kMortarBarge,
             .Plan = plans::kBarge,
             .Look = finnish ? models::kFinnishBarge : models::kSovietBarge,
             .Handling = kSluggish,
             .Mines = 0});
}

}  // namespace

// The one ship with kRamming, which makes it 5 m/s faster than the ships on kHeavy. It has no
// Soviet counterpart, so it is described here and not in a helper.
const Template kIroncladCSN("IroncladCSN", [](Object& root) {
  BuildShip(root, {.Name = "Tursas",
                   .TypeName = {"Ironclad ram", "Броненосный таран", "Ariete acorazado", "Panzerwidder",
                                "Panssaroitu puskulaiva"},
                   .Navy = Side::kFinnish,
                   .Kind = ShipKind::kRam,
                   .Plan = plans::kRam,
                   .Look = models::kFinnishRam,
                   .Handling = kRamming,
                   .Gunners = 16});
});
const Template kSteamerGunboatCSN("SteamerGunboatCSN", [](Object& root) { PaddleGunboat(root, Side::kFinnish); });
const Template kSteamerCSN("SteamerCSN", [](Object& root) { Transport(root, Side::kFinnish); });
const Template kTorpedoBoatCSN("TorpedoBoatCSN", [](Object& root) { TorpedoBoat(root, Side::kFinnish); });
const Template kGunboatCSN("GunboatCSN", [](Object& root) { Gunboat(root, Side::kFinnish); });
const Template kMortarBargeCSN("MortarBargeCSN", [](Object& root) { Barge(root, Side::kFinnish); });

// Shares its kind and its 22 gunners with kIroncladUnion. The longer plan, the look and the
// SloopOfWar variant set it apart.
const Template kSloopOfWarUnion("SloopOfWarUnion", [](Object& root) {
  BuildShip(root, {.Name = "Burevestnik",
                   .TypeName = {"Flagship", "Флагман", "Buque insignia", "Flaggschiff", "Lippulaiva"},
                   .Navy = Side::kSoviet,
                   .Kind = ShipKind::kIronclad,
                   .Plan = plans::kFlagship,
                   .Look = models::kSovietFlagship,
                   .Handling = kHeavy,
                   .Variant = &IroncladControl::SloopOfWar,
                   .Gunners = 22});
});
const Template kIroncladUnion("IroncladUnion", [](Object& root) {
  BuildShip(root, {.Name = "Grom",
                   .TypeName = {"Turret ironclad", "Башенный броненосец", "Acorazado de torre", "Turmpanzerschiff",
                                "Tornipanssarilaiva"},
                   .Navy = Side::kSoviet,
                   .Kind = ShipKind::kIronclad,
                   .Plan = plans::kIronclad,
                   .Look = models::kSovietIronclad,
                   .Handling = kHeavy,
                   .Gunners = 22});
});
// The one user of kSailing. Its plan has no funnels and no bow guns, and carries a mortar at z =
// 2.5 and a single entry for side guns.
const Template kMortarSchoonerUnion("MortarSchoonerUnion", [](Object& root) {
  BuildShip(root, {.Name = "Metel",
                   .TypeName = {"Mortar schooner", "Миномётная шхуна", "Goleta mortero", "Mörserschoner",
                                "Kranaatinheitinkuunari"},
                   .Navy = Side::kSoviet,
                   .Kind = ShipKind::kMortarSchooner,
                   .Plan = plans::kSchooner,
                   .Look = models::kSovietSchooner,
                   .Handling = kSailing,
                   .Gunners = 4});
});
const Template kSteamerGunboatUnion("SteamerGunboatUnion", [](Object& root) { PaddleGunboat(root, Side::kSoviet); });
const Template kSteamerUnion("SteamerUnion", [](Object& root) { Transport(root, Side::kSoviet); });
const Template kTorpedoBoatUnion("TorpedoBoatUnion", [](Object& root) { TorpedoBoat(root, Side::kSoviet); });
const Template kGunboatUnion("GunboatUnion", [](Object& root) { Gunboat(root, Side::kSoviet); });
const Template kMortarBargeUnion("MortarBargeUnion", [](Object& root) { Barge(root, Side::kSoviet); });

// Belongs to no navy. It has the kind of a mortar barge although its plan holds no mortar, so code
// that goes by Kind alone will take it for one; the Flatboat variant marks the difference.
const Template kFlatboat("Flatboat", [](Object& root) {
  BuildShip(root, {.Name = "Lotja",
                   .TypeName = {"Flatboat", "Плоскодонка", "Chalana", "Prahm", "Lotja"},
                   .Navy = Side::kNone,
                   .Kind = ShipKind::kMortarBarge,
                   .Plan = plans::kFlatboat,
                   .Look = models::kFlatboat,
                   .Handling = kSluggish,
                   .Variant = &IroncladControl::Flatboat,
                   .Mines = 0});
});

}  // namespace motti::templates
