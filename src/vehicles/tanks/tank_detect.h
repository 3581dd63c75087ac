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
  // All that Entered weighs for a brain that fights `enemy`: its trigger hears of nothing else. Its own side's men
  // are never targets, and in a pulse they are a good part of what passes.
  static constexpr std::array<Tag, 3> Heard(Side enemy) { return {tags::Soldier(enemy), tags::kPlayer, tags::kTank}; }

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
