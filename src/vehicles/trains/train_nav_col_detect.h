// The volume under a locomotive or a car that meets the points of the railway.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RollingStock;

class TrainNavColDetect final : public Component {
 public:
  Ref<RollingStock> RefRollingStock;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
