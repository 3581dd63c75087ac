// Lays out a whole battle on the generated field when it starts, for sandbox battles and campaign missions alike:
// villages, churches and depots as well as the two armies.
#pragma once

#include "sandbox/battle_builder.h"

namespace motti {

class SandboxUnitSpawner final : public BattleBuilder {
 private:
  void Started() override;
  const Template* RollTank(Side side) const override;
  const Template* RollFinnishGun() const override;
  const Template* RollSovietAirplane() const override;

  void SpawnHouses();
  void SpawnOilWells();
  void SpawnChurches();
  void SpawnWarehouses();
  void SpawnAntiTankWeapons();
};

}  // namespace motti
