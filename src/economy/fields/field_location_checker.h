// Tells the field manager whether any corner of a would-be field touches another field or a building.
#pragma once

#include <array>

#include "platform/core/core.h"

namespace motti {

class FieldLocationChecker final : public Singleton<FieldLocationChecker> {
 public:
  std::array<bool, 5> CornerDetect{};  // by corner number, 1 to 4

 private:
  void SwitchedOn() override;
  Loop MainTimer();
};

}  // namespace motti
