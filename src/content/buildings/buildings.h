// The templates of villages, works, camps and defences. Each has its origin on the ground.
#pragma once

#include <string_view>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

struct TemplateRegistry;

namespace templates {

extern const Template kHouse, kPlankHouseSummer, kRussianVillageHouse, kRussianVillageHouseAlt, kBarnOpen, kBarnOpenLow;
extern const Template kWaterWell, kWindmillRussian, kChurchWoodSmall, kChapelSmall;
extern const Template kWarehouseWalls, kWarehouseWallsWorkshop, kOilWell, kFactoryAxis, kFactorySoviet;
extern const Template kCamp, kCampRUS, kOfficersTent, kOfficersTentRUS, kCampFire, kFieldKitchen;
extern const Template kBarbedWire, kBarbedWire4m, kBarbedWireTripod, kDragonTeeth, kLogFort, kMG_Dugout;
extern const Template kBunker;  // of the player's side

}  // namespace templates

void RegisterBuildings(TemplateRegistry& registry);

// Makes `site` a bunker, for a stronghold's `Bunkers`. It is entered from -z.
void MakeBunker(Object& site, Side holder, std::string_view name);
// Builds a shelter on `site`, open towards -z, and returns the object for a stronghold's `UndergroundShelter`.
Object& AddShelter(Object& site, Side holder);

}  // namespace motti
