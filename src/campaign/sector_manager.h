// Names the sector that the player has entered, and switches on its groups of soldiers and airplanes.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SectorManager final : public Singleton<SectorManager> {
 public:
  void NewSector();

  List<Ref<Object>>& SectorSoldiers(Side side) { return BySide(side, SectorSoldiersFIN, SectorSoldiersRUS); }

  List<Ref<Object>> SectorSoldiersFIN;  // a group for each of the sectors 1 to 4
  List<Ref<Object>> SectorSoldiersRUS;
  Ref<Object> GenericTerrainFolder;  // far scenery, shown once the player boards an airplane
};

}  // namespace motti
