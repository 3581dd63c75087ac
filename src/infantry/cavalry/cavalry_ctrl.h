// A rider's distance switch. It wakes him and his horse again after his brain has switched them off for being far from
// the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CavalryAI;
class CavalryMotor;
class HorseControl;

class CavalryCTRL final : public Component {
 public:
  // Switches him and his horse off, and starts watching for the player's return.
  void DisableSoldierImplement();
  void EnableCavalry();
  bool IsPlayerWithin(float range_unseen, float range_seen) const;

  Ref<CavalryAI> FromCavalryAI;
  Ref<CavalryMotor> FromCavalryMotor;
  Ref<HorseControl> FromHorseControl;
  bool Disabled = false;
  // Metres from the player within which he is woken, out of sight and in sight.
  float DisableRange = 0;
  float DisableRangeVisible = 0;

 private:
  Loop MainTimer();
  void SetDisabled(bool disabled);
};

}  // namespace motti
