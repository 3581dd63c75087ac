// The blast of a shell, a bomb, a mortar round or a rocket: a trigger that hurts what enters it, by distance.
// Whatever leaves one removes it again.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CannonShellDmgCol final : public Component {
 public:
  bool ShotByPlayer = false;
  bool Gun42PounderType = false;
  bool MortarCoehornType = false;
  float BlastRadius = 8;

 private:
  void Entered(Object& other) override;
  void HitSoldier(const Object& soldier) const;
  void HitPlayer(const Object& player) const;
  void HitTank(const Object& hull) const;
  void HitTrain(const Object& locomotive) const;
  float DamageTo(const Object& victim, float base, float nearest) const;
};

}  // namespace motti
