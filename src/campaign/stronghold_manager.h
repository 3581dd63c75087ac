// Which strongholds each side holds in each sector, which it held when the scene began, and which one the player
// entered last.
#pragma once

#include "common/sectors.h"
#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class StrongholdManager final : public Singleton<StrongholdManager> {
 public:
  // A list of strongholds for each sector.
  using SectorLists = List<List<Ref<Object>>>;

  void UpdateStrongholdCountUI();

  // `sector` is 1..12.
  List<Ref<Object>>& Strongholds(Side side, int sector) {
    return BySide(side, ConfederateStrongholdsSector, UnionStrongholdsSector)[sector - 1];
  }
  List<Ref<Object>>& StartStrongholds(Side side, int sector) {
    return BySide(side, FinStartStrongholdsSector, SovietStartStrongholdsSector)[sector - 1];
  }

  SectorLists ConfederateStrongholdsSector = SectorLists::Filled(sectors::kCount);
  SectorLists UnionStrongholdsSector = SectorLists::Filled(sectors::kCount);
  SectorLists FinStartStrongholdsSector = SectorLists::Filled(sectors::kCount);  // on the fixed maps only
  SectorLists SovietStartStrongholdsSector = SectorLists::Filled(sectors::kCount);
  Ref<Object> ActiveStronghold;  // never a camp, and kept after he has left

 private:
  void Started() override;
};

}  // namespace motti
