// The detector of a land vehicle. While its brain pulses it, it lists the enemies inside.
#pragma once

#include <array>

#include "common/tags.h"
#include "platform/core/core.h"

namespace motti {

class TankAI;

class TankDetect final : public Component {
 public:
  Ref<TankAI> RefTankAI;
  // All that Entered weighs: its trigger hears of nothing else.
  static constexpr std::array kHeard{tags::kSoldierS, tags::kSoldierN, tags::kPlayer, tags::kTank};

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
