// The volume before a locomotive, which tells it of buffer stops and of other trains.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TrainEngine;

class TrainEngineCol final : public Component {
 public:
  Ref<TrainEngine> RefTrainEngine;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
