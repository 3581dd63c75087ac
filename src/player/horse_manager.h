// Gives the player his own horse, seats him on the one beside him and puts him down again.
#pragma once

#include "platform/core/core.h"

namespace motti {

class HorseManager final : public Singleton<HorseManager> {
 public:
  void SpawnPlayerHorse();
  void MountHorse();
  void DismountHorse();

  Ref<Object> Activehorse;   // the one that he can mount now
  Ref<Object> CavalryHorse;  // his own
  const Template* HorseT1 = nullptr;
};

}  // namespace motti
