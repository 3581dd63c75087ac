// A grenade's blast. It hurts men, the player and tanks inside it by their distance from its centre.
#pragma once

#include "platform/core/core.h"

namespace motti {

class HandGrenadeDmgCol final : public Component {
 public:
  bool ShotByPlayer = false;
  bool UnionTypeGrenade = false;  // twice as strong
  bool HouseFire = false;         // a lasting fire, which hurting the player does not put out
};

}  // namespace motti
