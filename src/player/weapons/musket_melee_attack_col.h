// The butt of the player's rifle, which is switched on for the moment of a blow.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MusketMeleeAttackCol final : public Component {
 private:
  void Entered(Object& other) override;

  void SkillGain();
  void NegativeSkillGain();
};

}  // namespace motti
