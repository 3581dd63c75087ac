// A railway car. It rolls at its locomotive's speed, and finds its own way along the rails.
#pragma once

#include "vehicles/trains/rolling_stock.h"

namespace motti {

class RotatorGeneric;
class TrainEngine;

class TrainCar final : public RollingStock {
 public:
  Ref<TrainEngine> RefTrainEngine;
  List<Ref<RotatorGeneric>> WheelRefRotatorGeneric;

 private:
  void Created() override;
  void Frame() override;
  Loop MainTimer();
};

}  // namespace motti
