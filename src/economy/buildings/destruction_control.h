// A building that can be shot to pieces or burnt down. Hits swap its model for a lightly and then a heavily damaged
// one; fire leaves a burnt-out heap. Whatever hits a collider tagged "Destruct" finds this among its parents.
#pragma once

#include "platform/core/core.h"

namespace motti {

class HouseControl;

enum class DamageState { kIntact = 0, kLight = 1, kHeavy = 2 };

class DestructionControl final : public Component {
 public:
  // The hit points around which a building stops being of service.
  static constexpr float kServiceHP = 60;

  // One hit, of 40 points. To do more, lower `HP` first.
  void UpdateHP();
  void FireStart();

  float HP = 0;
  DamageState State = DamageState::kIntact;
  float LightDmgHP = 0;
  float HeavyDmgHP = 0;
  bool Bunker = false;       // hand grenades do less to it
  bool Combustable = false;  // fire grenades set it alight
  bool HouseType = false;
  Ref<HouseControl> RefHouseControl;

  List<Ref<Object>> OriginalObjects;  // the intact model
  Ref<Speaker> AudioToStop;           // sounds only while it is intact
  const Template* LightDmgPrefab = nullptr;
  const Template* LightDmgAltPrefab = nullptr;
  const Template* HeavyDmgPrefab = nullptr;
  const Template* FireDmgPrefab = nullptr;
  Ref<Object> SpawnObjectLightDmg;
  Ref<Object> SpawnObjectHeavyDmg;
  Ref<Object> SpawnObjectFireDmg;

  bool FireStarted = false;
  int FireDuration = 0;  // seconds
  const Template* FirePrefab = nullptr;
  Ref<Object> Fire;

 private:
  void SetLightDmgState();
  void SetHeavyDmgState();
  void DisableOriginalObjects();
  void CollapseByFire();
  void FireEnd();
};

}  // namespace motti
