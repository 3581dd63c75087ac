// The templates that the rules of a battle make things from. BuildManager is the one instance; the content of each
// topic fills in its own lines.
#pragma once

#include "common/side.h"
#include "platform/parts.h"

namespace motti {

// Holds plain pointers that own nothing and start null. An entry stays null until content has
// filled it in, and code that makes something from it depends on that having happened. Things that
// differ by side are stored as separate entries. Where a method such as Truck exists, it picks the
// entry by side at the moment of the call; for the other pairs the caller has to choose.
struct TemplateRegistry {
  // Field defences.
  const Template* BarbedWire = nullptr;
  const Template* BarbedWire4m = nullptr;
  const Template* BarbedWireTripod = nullptr;
  const Template* DragonTeeth = nullptr;
  const Template* LogFort = nullptr;
  const Template* MG_Dugout = nullptr;
  const Template* Bunker = nullptr;

  // Camps.
  const Template* Camp = nullptr;
  // Read directly, since no method here picks between this and Camp. The same holds for the
  // OfficersTent pair.
  const Template* CampRUS = nullptr;
  const Template* OfficersTent = nullptr;
  const Template* OfficersTentRUS = nullptr;
  const Template* FieldHospital = nullptr;
  const Template* Base = nullptr;
  const Template* CampFire = nullptr;
  const Template* FieldKitchen = nullptr;

  // Villages and depots.
  const Template* House = nullptr;
  const Template* PlankHouseSummer = nullptr;
  const Template* RussianVillageHouse = nullptr;
  const Template* RussianVillageHouseAlt = nullptr;
  const Template* BarnOpen = nullptr;
  const Template* BarnOpenLow = nullptr;
  const Template* WaterWell = nullptr;
  const Template* WindmillRussian = nullptr;
  const Template* ChurchWoodSmall = nullptr;
  const Template* ChapelSmall = nullptr;
  const Template* WarehouseWalls = nullptr;
  const Template* WarehouseWallsWorkshop = nullptr;
  const Template* OilWell = nullptr;

  // Guns.
  const Template* M1902_76mmHowitzerFIN = nullptr;
  const Template* M1909_122mmHowitzerRUS = nullptr;
  const Template* HeavyHowitzer203mm = nullptr;
  const Template* LeFH18 = nullptr;
  const Template* Pak40AT = nullptr;
  const Template* DahlgrenCSA = nullptr;
  const Template* DahlgrenUnion = nullptr;
  const Template* Bofors40mmAA = nullptr;
  const Template* M1931_76mmAA = nullptr;
  const Template* Mortar = nullptr;
  const Template* MaximMG = nullptr;
  const Template* Nebelwerfer41 = nullptr;

  // Anti-tank weapons.
  const Template* L39Lahti = nullptr;
  const Template* PzB39 = nullptr;
  const Template* PTRD41 = nullptr;
  const Template* PanzerschreckSupply = nullptr;
  const Template* PanzerfaustRocket60 = nullptr;
  const Template* PanzerschreckRocket = nullptr;
  // PzB39 goes to the side that gets TruckFIN and TorpedoMineCSA from the methods below, PTRD41 to
  // the other. L39Lahti is not among the answers, so it has to be read by name. The result is null
  // while the chosen entry is not filled in.
  const Template* AntiTankRifle(Side side) const { return BySide(side, PzB39, PTRD41); }

  // Tanks and other land vehicles.
  const Template* T26FIN = nullptr;
  // The FIN and RUS entries of a tank are independent: filling in one does not supply the other.
  const Template* T26RUS = nullptr;
  const Template* OT130FlameTankFIN = nullptr;
  const Template* OT130FlameTank = nullptr;
  const Template* T28FIN = nullptr;
  const Template* T28RUS = nullptr;
  const Template* TruckFIN = nullptr;
  const Template* TruckRUS = nullptr;
  const Template* AerosaniNKL6FIN = nullptr;
  const Template* AerosaniNKL6RUS = nullptr;
  const Template* PanzerIII = nullptr;
  const Template* PanzerIVT1 = nullptr;
  const Template* Tiger = nullptr;
  const Template* StuG3F = nullptr;
  const Template* FlakPanzerIV = nullptr;
  const Template* SdKfz251C = nullptr;
  const Template* T34 = nullptr;
  const Template* SU76 = nullptr;
  const Template* KV1 = nullptr;
  const Template* KV2 = nullptr;
  const Template* BM10 = nullptr;
  const Template* BM13RocketArtillery = nullptr;
  // The order of the arguments carries the meaning: swapping them would hand each side the other's
  // truck.
  const Template* Truck(Side side) const { return BySide(side, TruckFIN, TruckRUS); }

  // Aircraft.
  const Template* FokkerXXI = nullptr;
  const Template* I16 = nullptr;
  const Template* FokkerXXIParked = nullptr;  // without a pilot, for the player
  const Template* I16Parked = nullptr;
  const Template* Balloon = nullptr;

  // Reindeer.
  const Template* Sled = nullptr;
  const Template* Reindeer = nullptr;
  const Template* ReindeerTransport = nullptr;

  // Naval mines.
  const Template* TorpedoMineCSA = nullptr;
  const Template* TorpedoMineUnion = nullptr;
  // Keeps the same places as Truck, with CSA where FIN stands and Union where RUS stands, so one
  // Side value works for both.
  const Template* TorpedoMine(Side side) const { return BySide(side, TorpedoMineCSA, TorpedoMineUnion); }
};

}  // namespace motti
