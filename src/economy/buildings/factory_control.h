// In a campaign, a factory turns out a tank at eight every morning while it stands.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DestructionControl;

class FactoryControl final : public Component {
 public:
  Ref<DestructionControl> RefDestructionControl;
  bool Axis = false;  // makes the Finnish side's tank
  bool Destroyed = false;
  bool ProductionCooldown = false;
  Ref<Object> Tank;  // the last one made

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void CheckTime();
  void StartProduction();
  void SpawnTank();
  void ProductionCooldownFalse();
};

}  // namespace motti
