// An anti-tank rifle on its bipod. It offers itself to the player when he comes close.
#pragma once

#include <string>

#include "platform/core/core.h"
#include "player/weapons/l39_lahti_manager.h"

namespace motti {

class L39LahtiControl final : public Component {
 public:
  void Fire();

  AntiTankRifle Type = AntiTankRifle::kPzB39;
  std::string RifleModelName;
  Ref<Object> AimCamera;
  const Template* L39ProjectilePrefab = nullptr;
  Ref<Object> BulletSpawnPos;
  Ref<Object> FireParticles;

  bool PlayerNear = false;
  bool PlayerOperating = false;

 private:
  void Started() override;

  Loop MainTimer();
  void CheckPlayerNear();
  void FireParticlesOff() { FireParticles->Hide(); }
};

}  // namespace motti
