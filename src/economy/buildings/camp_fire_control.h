// A camp fire. It burns for three minutes, warms the player and the soldiers around it, and leaves ashes that soon
// vanish.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CampFireControl final : public Component {
 public:
  Ref<Object> SmokeParticles;
  Ref<Object> FireParticles;
  Ref<Object> Light;
  Ref<Object> BonfireMesh;
  Ref<Object> BonfireAshesMesh;
  Ref<Object> Detection;  // the child that touches soldiers
  bool PlayerNear = false;

 private:
  void Started() override;
  Loop WarmthTimer();
  Loop DetectionTimer();
  void StartFire();
  void StopFire();
  void SelfDestruct();
  void CheckPlayerNear();
  void DetectionOff();
};

}  // namespace motti
