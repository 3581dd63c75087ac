// The designs of everything that is built on the battlefield, and the small things that several of them use.
#pragma once

#include "content/buildings/design.h"

namespace motti::designs {

// The village. A front door faces +z.
extern const Design kLogHouse, kPlankHouse, kVillageHouse, kThatchedHouse, kBarn, kHayShed;
extern const Design kWell, kWindmill, kChurch, kChapel;
inline constexpr Vec3 kWindmillHub{0, 7.2f, 2.75f};

// Works. A factory's hall begins 2.5 m ahead of its origin, where its builder stands.
extern const Design kWarehouse, kWorkshop, kOilWell, kFinnishFactory, kSovietFactory;
inline constexpr Vec3 kFactoryCentre{0, 0, 7};
inline constexpr Vec3 kFactoryStackTop{-6.4f, 13, 5};

// Camps. A camp's tents stand around its origin, and an officers' tent opens towards -z.
extern const Design kFinnishCamp, kSovietCamp, kFinnishOfficersTent, kSovietOfficersTent, kFieldKitchen;
inline constexpr Vec3 kKitchenFlueTop{0, 2.7f, 0.75f};

// Defences. A bunker and a shelter are entered from -z.
extern const Design kKnifeRest, kWireCoil, kWireFence, kDragonTeeth, kLogFort, kDugout, kBunker, kShelter;
inline constexpr Vec2 kBunkerSize{7, 7};
// The rear door is this far to the right, and the sally port in front as far to the left, where the garrison appears.
inline constexpr float kBunkerDoorX = 2.15f;
inline constexpr float kFenceOffset = 1.2f;  // a fence runs this far to the right of the man who lays it

// What fire leaves of a building 6 m across.
extern const Design kBurntOut;

// Each stands on the kit's origin.
void Crate(const Kit& kit, Colour colour, Vec3 size = {0.9f, 0.55f, 0.6f});
void Barrel(const Kit& kit, Colour colour);
void Sack(const Kit& kit, Colour colour);
void Woodpile(const Kit& kit, int rows);

}  // namespace motti::designs

namespace motti::models {

extern const Model kWindmillSails, kFirewood, kAshes;
// What lies at a pick-up site.
extern const Model kTimberStock, kOilStock, kClothStock, kIronStock, kCoalStock, kTobaccoStock, kDispatchCase, kMailBag;

}  // namespace motti::models
