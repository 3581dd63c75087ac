// A church rings its bells at noon while it stands. In a campaign the peal may bring out a few Soviet soldiers.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DestructionControl;

class ChurchControl final : public Component {
 public:
  Ref<DestructionControl> RefDestructionControl;
  Ref<Speaker> BellAudioSource;
  bool BigChurch = false;  // rings the long peal
  bool Destroyed = false;
  bool BellCooldown = false;
  const Template* SoldierSpawnPrefab = nullptr;
  Ref<Object> Soldier;  // the last one to come out

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void CheckTime();
  void StartRingingBells();
  void SpawnSovietSoldiers();
  void BellsCooldownFalse();
};

}  // namespace motti
