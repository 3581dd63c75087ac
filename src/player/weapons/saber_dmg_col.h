// The edge of the player's saber, which is switched on for the moment of a strike.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SaberToolControl;

class SaberDmgCol final : public Component {
 public:
  Ref<SaberToolControl> FromSaberToolControl;

 private:
  void Entered(Object& other) override;

  void HitSoldier(const Object& man, Side side);
  void SkillGain();
  void NegativeSkillGain();
};

}  // namespace motti
