// A floating mine. It damages any ship that touches it, of either side.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class TorpedoMineControl final : public Component {
 public:
  void MineExplosion(IroncladControl& ship_hit);

  Side Faction = Side::kNone;
  bool Exploded = false;
  Ref<Object> MineMeshes;
  Ref<Collider> CapsuleCol;
  Ref<Object> TextDisplay;  // warns the side that laid it
  Ref<Speaker> ExplosionAudioSource;
  const Template* MineExplosionBlastPrefab = nullptr;
  const Template* MineExplosionShockwavePrefab = nullptr;
  const Template* MineExplosionSmokePrefab = nullptr;

 private:
  void Started() override;
};

}  // namespace motti
