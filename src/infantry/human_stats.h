// The hit points of every man but the player. Whatever hurts him lowers `Health` and decides whether he dies.
// The other values are shown for labourers.
#pragma once

#include <string>

#include "platform/core/core.h"

namespace motti {

class HumanStats final : public Component {
 public:
  std::string Name;
  float Health = 100;
  float Energy = 0;
  float Loyalty = 0;
  float Value = 0;

 private:
  void Started() override;
};

}  // namespace motti
