// A grenade's blast. It hurts men, the player and tanks inside it by their distance from its centre.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class HandGrenadeDmgCol final : public Component {
 public:
  bool ShotByPlayer = false;
  bool UnionTypeGrenade = false;  // twice as strong
  bool HouseFire = false;         // a lasting fire, which hurting the player does not put out

 private:
  void Entered(Object& other) override;

  // Pushes the victim away, and returns the damage at his distance.
  float Blow(const Object& victim) const;
  void HitSoldier(const Object& man, Side side) const;
  void HitTank(const Object& hull) const;
};

}  // namespace motti
