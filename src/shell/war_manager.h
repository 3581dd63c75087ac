// The tallies of the war: each side's living forces, reinforcements and dead, sector by sector. The units write them
// as they come and fall.
#pragma once

#include "common/sectors.h"
#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class WarManager final : public Singleton<WarManager> {
 public:
  using Tally = List<int>;  // indexed by the sector's number less one

  // Both treat a number that is no sector, as ActiveSector is at first, as an empty sector that counts nothing.
  static int In(const Tally& tally, int sector) { return sectors::IsValid(sector) ? tally[sector - 1] : 0; }
  static void Add(Tally& tally, int sector, int amount = 1) {
    if (sectors::IsValid(sector)) tally[sector - 1] += amount;
  }

  int& ForceCount(Side side) { return BySide(side, ConfederateForceCount, UnionForceCount); }
  Tally& SectorForces(Side side) { return BySide(side, ConfederateSectorForces, UnionSectorForces); }
  Tally& SectorDeaths(Side side) { return BySide(side, ConfederateSectorDeaths, UnionSectorDeaths); }
  Tally& SectorSpawns(Side side) { return BySide(side, ConfederateSectorSpawns, UnionSectorSpawns); }
  Tally& SectorDeathsInf(Side side) { return BySide(side, ConfederateSectorDeathsInf, UnionSectorDeathsInf); }
  Tally& SectorDeathsCav(Side side) { return BySide(side, ConfederateSectorDeathsCav, UnionSectorDeathsCav); }
  Tally& SectorDeathsArt(Side side) { return BySide(side, ConfederateSectorDeathsArt, UnionSectorDeathsArt); }

  int ConfederateForceCount = 0;
  int UnionForceCount = 0;
  int ActiveSector = sectors::kNone;  // the one that the player entered last
  Tally ConfederateSectorForces = Tally::Filled(sectors::kCount);
  Tally UnionSectorForces = Tally::Filled(sectors::kCount);
  Tally ConfederateSectorDeaths = Tally::Filled(sectors::kCount);
  Tally UnionSectorDeaths = Tally::Filled(sectors::kCount);
  Tally ConfederateSectorSpawns = Tally::Filled(sectors::kCount);
  Tally UnionSectorSpawns = Tally::Filled(sectors::kCount);
  Tally ConfederateSectorDeathsInf = Tally::Filled(sectors::kCount);
  Tally UnionSectorDeathsInf = Tally::Filled(sectors::kCount);
  Tally ConfederateSectorDeathsCav = Tally::Filled(sectors::kCount);
  Tally UnionSectorDeathsCav = Tally::Filled(sectors::kCount);
  Tally ConfederateSectorDeathsArt = Tally::Filled(sectors::kCount);
  Tally UnionSectorDeathsArt = Tally::Filled(sectors::kCount);
};

}  // namespace motti
