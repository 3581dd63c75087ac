// Pulls and turns a reindeer sled by the left stick, and gives it its gait, spray and sounds.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SledControl;

enum class SledOpmode {
  kSilent = 0,
  kAudible = 1,  // heard also while nobody rides it
};

class SledMotor final : public Component {
 public:
  Ref<SledControl> FromSledControl;
  Ref<Body> SledRigidbody;
  Ref<Speaker> SledDrive;
  Ref<Speaker> DogBreathing;
  float SledSpeed = 0;  // m/s, negative while reversing
  SledOpmode Opmode = SledOpmode::kSilent;
  List<Ref<Animator>> ReindeerAnimators;
  Ref<Emitter> SledSnowParticlesL;
  Ref<Emitter> SledSnowParticlesR;

 private:
  void Frame() override;
  void MeasureSpeed();
  void Drive();
  void SoundRunners(float pitch, float base_volume);
};

}  // namespace motti
