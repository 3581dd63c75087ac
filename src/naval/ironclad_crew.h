// Mans a warship with soldiers of its side, and lands the soldiers that the player has brought aboard.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class IroncladCrew final : public Component {
 public:
  void CrewSetup();
  void DisembarkSoldiers();

  Ref<IroncladControl> RefIroncladControl;
  List<Ref<Object>> GunnerPositions;
  List<Ref<Object>> SoldierPositions;  // also the seats of the player's soldiers

 private:
  void Started() override;
  Object& SpawnSailor(Side side, const Object& seat);
  void SpawnSailors(Side side, const List<Ref<Object>>& seats, int first, int count);
  void RamCrewSpawn();
  void MortarCrewSpawn();
};

}  // namespace motti
