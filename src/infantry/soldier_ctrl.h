// The distance switch of a man on foot. It tells his body whether the player is near, and wakes him again after his
// brain has switched him off for being far away.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierMotor;

class SoldierCTRL final : public Component {
 public:
  // Sets `Disabled` and starts watching for the player's return.
  void WaitForPlayer();
  void EnableSoldier();
  bool IsPlayerWithin(float range_unseen, float range_seen) const;

  Ref<SoldierMotor> FromSoldierMotor;
  bool Disabled = false;
  bool NavalCrew = false;  // his ship switches him, not distance
  // Metres from the player within which he is woken, out of sight and in sight.
  float DisableRange = 0;
  float DisableRangeVisible = 0;

 private:
  void SwitchedOn() override;
  Loop NearPlayerCheckTimer();
  Loop MainTimer();
};

}  // namespace motti
