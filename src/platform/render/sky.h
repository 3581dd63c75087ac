// The air of the scene, reached by Use<Sky>(): its colours follow from the sun's height and from these settings, which
// every scene load resets.
#pragma once

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace motti {

class Sky final : public Service {
 public:
  float AtmosphereThickness = 1;  // thinner air gives a deeper sky
  float Exposure = 1;
  float AmbientIntensity = 1.2f;  // a night's dim blue light remains at 0
  float Fog = 0;                  // 0 closes only at a camera's far clip; 1 is a blizzard
  float CloudCover = 0.35f;       // 0..1
  Vec2 CloudDrift{0, 0};          // how far the clouds have moved along x and z, in metres

 private:
  void SceneEnded() override { *this = Sky(); }
};

// A spell of clouds. While it runs the sky takes on its cover, and the clouds drift as its object moves. At its end it
// hides its object.
class CloudLayer final : public Component {
 public:
  float Cover = 0.4f;
  float Duration = 120;  // seconds

 private:
  void SwitchedOn() override;
  void Frame() override;

  float age_ = 0;
  Vec3 last_position_ = kZero;
};

}  // namespace motti
