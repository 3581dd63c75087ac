/*
 * Fills a TemplateRegistry with the addresses of building templates, so that code with only the
 * registry at hand can reach them. The registry merely points at the templates, which are
 * constants at namespace scope. The two factories that the header declares are not entered here.
 */
#include "content/buildings/buildings.h"

#include "economy/template_registry.h"

namespace motti {

// Each field takes the template of its own name with a k in front. Fields not named here keep
// their value, and a second call changes nothing.
void RegisterBuildings(TemplateRegistry& registry) {
  using namespace templates;
  registry.BarbedWire = &kBarbedWire;
  registry.BarbedWire4m = &kBarbedWire4m;
  registry.BarbedWireTripod = &kBarbedWireTripod;
  registry.DragonTeeth = &kDragonTeeth;
  registry.LogFort = &kLogFort;
  registry.MG_Dugout = &kMG_Dugout;
  registry.Bunker = &kBunker;

  registry.Camp = &kCamp;
  registry.CampRUS = &kCampRUS;
  registry.OfficersTent = &kOfficersTent;
  registry.OfficersTentRUS = &kOfficersTentRUS;
  registry.CampFire = &kCampFire;
  registry.FieldKitchen = &kFieldKitchen;

  registry.House = &kHouse;
  registry.PlankHouseSummer = &kPlankHouseSummer;
  registry.RussianVillageHouse = &kRussianVillageHouse;
  registry.RussianVillageHouseAlt = &kRussianVillageHouseAlt;
  registry.BarnOpen = &kBarnOpen;
  registry.BarnOpenLow = &kBarnOpenLow;
  registry.WaterWell = &kWaterWell;
  registry.WindmillRussian = &kWindmillRussian;
  registry.ChurchWoodSmall = &kChurchWoodSmall;
  registry.ChapelSmall = &kChapelSmall;
  registry.WarehouseWalls = &kWarehouseWalls;
  registry.WarehouseWallsWorkshop = &kWarehouseWallsWorkshop;
  registry.OilWell = &kOilWell;
}

}  // namespace motti
