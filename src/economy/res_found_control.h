// A place where the player picks something up by walking to it: a one-time find, or a site that is stocked at noon and
// at six in the evening for as long as its building stands.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DestructionControl;

class ResFoundControl final : public Component {
 public:
  // What it gives. The first flag that is set counts.
  bool Wood = false;
  bool Oil = false;
  bool Cotton = false;
  bool Iron = false;
  bool Coal = false;
  bool Tobacco = false;
  bool XP = false;
  bool Patriotism = false;
  float ResAmount = 10;

  float Range = 3;  // metres
  bool DailyProduction = false;
  float ResSpawnChance = 1;         // that a find is there at all, or that a building produces
  bool DestructionControl = false;  // it depends on the building
  Ref<motti::DestructionControl> RefDestructionControl;
  List<Ref<Object>> MeshObjects;  // shown while a daily site is stocked

  bool ProductionCooldown = false;
  bool PlayerNear = false;
  bool ResTaken = false;

 private:
  void Started() override;
  Loop MainTimer();
  Loop DailyProductionTimer();
  void CheckPlayerNear();
  void Give() const;
  void Produce();
  void ProductionCooldownFalse();
  void ShowStock(bool shown);
};

}  // namespace motti
