// The camps of each side in the sectors 1 to 5, and the one that the player is at or was at last.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class CampManager final : public Singleton<CampManager> {
 public:
  // A list of camps for each sector.
  using SectorLists = List<List<Ref<Object>>>;
  static constexpr int kSectorsWithCamps = 5;

  // `sector` is 1..5.
  List<Ref<Object>>& Camps(Side side, int sector) {
    return BySide(side, ConfederateCampsSector, UnionCampsSector)[sector - 1];
  }

  SectorLists ConfederateCampsSector = SectorLists::Filled(kSectorsWithCamps);
  SectorLists UnionCampsSector = SectorLists::Filled(kSectorsWithCamps);
  Ref<Object> ActiveCamp;
};

}  // namespace motti
