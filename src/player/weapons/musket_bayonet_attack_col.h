// The player's bayonet, a trigger that is switched on for the moment of a thrust.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class MusketBayonetAttackCol final : public Component {
 private:
  void Entered(Object& other) override;

  void HitSoldier(const Object& man, Side side);
  void SkillGain();
  void NegativeSkillGain();
};

}  // namespace motti
