// A mine, with its trigger and its blast. It goes off once: under any man or, if it is an anti-tank mine, under a tank.
#pragma once

#include "platform/core/core.h"

namespace motti {

class LandmineControl final : public Component {
 public:
  void Explode();

  bool AntiTankMine = false;
  bool PlantedByPlayer = false;
  bool Exploded = false;
  Ref<Object> WarningDisplayText;  // over the player's own mines
  Ref<ModelView> LandmineMeshRend;
  Ref<Object> LandmineDmgCol;
  Ref<Object> LandmineSmokeParticleSystem;
  Ref<Object> LandmineFireParticleSystem;
  Ref<Speaker> LandmineAudioSource;

 private:
  void Started() override;
};

class LandmineDetect final : public Component {
 public:
  Ref<LandmineControl> FromLandmineControl;

 private:
  void Entered(Object& other) override;
};

class LandmineDmgCol final : public Component {
 public:
  Ref<LandmineControl> FromLandMineControl;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
