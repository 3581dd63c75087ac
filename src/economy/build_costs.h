// What the things of the build table cost, each in the stock that its name gives.
#pragma once

namespace motti {

// Each figure is a default held by an object, so one instance can carry other prices than the
// next. A thing that draws on two stocks has a field for each and costs both together: a camp
// takes 5 wood and 15 cotton, a truck 8 iron and 12 wood.
struct BuildCosts {
  int BarricadeWoodCost = 5;
  int CottonBaleCottonCost = 2;
  int GabionWoodCost = 2;
  int DragonTeethStoneCost = 4;
  int LogFortWoodCost = 20;
  int MG_DugoutWoodCost = 20;
  int BunkerStoneCost = 20;
  int M1902_76mmHowitzerIronCost = 20;
  int M1909_122mmHowitzerIronCost = 20;
  int Heavy203mmHowitzerIronCost = 20;
  int L39LahtiIronCost = 10;
  int Bofors40mmAAIronCost = 20;
  int DahlgrenWoodCost = 10;
  int DahlgrenIronCost = 20;
  int MortarIronCost = 10;
  int GatlingIronCost = 20;
  int T26IronCost = 20;
  int BM19IronCost = 12;
  int NKL6WoodCost = 10;
  int NKL6IronCost = 10;
  int FokkerXXI_IronCoast = 20;
  int I16IronCost = 20;
  int TruckIronCost = 8;
  int TruckWoodCost = 12;
  // Twice the iron of the T26, and the highest single figure here.
  int T28IronCost = 40;
  int CampWoodCost = 5;
  int CampCottonCost = 15;
  int OfficersTentWoodCost = 10;
  int OfficersTentCottonCost = 20;
  int HouseWoodCost = 15;
  int CampFireWoodCost = 2;
  int FieldKitchenIronCost = 5;
  int FieldKitchenMeatCost = 5;
  int BalloonWoodCost = 20;
  int BalloonCottonCost = 20;
};

}  // namespace motti
