// The older builder: plain plank houses, older tanks and guns, and reindeer in every season.
#pragma once

#include "sandbox/battle_builder.h"

namespace motti {

class SandboxUnitSpawner500 final : public BattleBuilder {
 public:
  // Not part of the usual layout.
  void SpawnBigHouses();

 private:
  void Started() override;
  const Template* RollTank(Side side) const override;
  const Template* RollFinnishGun() const override;
  const Template* RollSovietAirplane() const override;

  void SpawnHouses();
};

}  // namespace motti
