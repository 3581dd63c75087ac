// The flash, flame and smoke of a shot, which go out one after another. Each may be absent.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MuzzleEffects final : public Component {
 public:
  void Show();

  Ref<Object> ChargeExplosionParticles;
  Ref<Object> ChargeExplosionForwardParticles;
  Ref<Object> ChargeSmokeLingerParticles;
  Ref<Object> ChargeFireParticles;
  float SmokeSeconds = 5;

 private:
  void ParticlesDisable();
  void ChargeFireParticlesDisable();
  void SmokeLingerParticlesDisable();
};

}  // namespace motti
