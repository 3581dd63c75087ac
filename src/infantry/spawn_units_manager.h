// Where a scene switches it on, drops small groups of riflemen of either side ahead of the player, so that the ground
// around him never runs empty.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SpawnUnitsManager final : public Singleton<SpawnUnitsManager> {
 public:
  void SpawnInfantry();

  bool SpawnOn = false;
  float SpawnFrequency = 1;  // the chance of a group in each round
  float SpawnTime = 30;      // seconds between rounds
  List<Ref<Object>> SpawnedUnits;
  Ref<Object> Soldier;  // the last one made

 private:
  void Started() override;
  Loop MainTimer();
};

}  // namespace motti
