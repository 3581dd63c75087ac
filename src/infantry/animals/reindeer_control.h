// A reindeer's life and death: its hit points, the meat on it, and its carcass.
#pragma once

#include "platform/core/core.h"

namespace motti {

class ReindeerAI;
class ReindeerMotor;

class ReindeerControl final : public Component {
 public:
  void ReindeerDeath();

  Ref<ReindeerAI> RefReindeerAI;
  Ref<ReindeerMotor> RefReindeerMotor;
  Ref<Speaker> ReindeerAudioSource;
  Ref<Object> BloodSplatterParticles;
  float HP = 0;
  bool Dead = false;
  int Meat = 0;

 private:
  void Started() override;
  void DisablePhysics();
  void DestroyDelay();
  void DestroyCorpseIfInvisible();
};

}  // namespace motti
