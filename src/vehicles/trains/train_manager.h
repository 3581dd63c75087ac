// The train that the player stands at, and the state of his controls.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TrainEngine;

class TrainManager final : public Singleton<TrainManager> {
 public:
  Ref<Object> ActiveTrain;
  Ref<TrainEngine> ActiveTrainEngine;
  float SteamSliderValue = 0;
  bool UsingTrainFrontCannon = false;
  bool UsingTrainFrontCamera = false;
};

}  // namespace motti
