// Lays out a whole battle on the generated field when it starts, for sandbox battles and campaign missions alike, and
// then takes the player to his base. The Finns hold the north, the Soviets the south.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SandboxUnitSpawner final : public Component {
 public:
  // The main base, the second, and the rear one with the airfield.
  List<Ref<Object>>& Bases(Side side) { return BySide(side, BaseFin, BaseRUS); }

  Ref<Terrain> TerrainMain;
  const Template* StrongholdFinlandPrefab = nullptr;
  const Template* StrongholdSovietPrefab = nullptr;
  List<Ref<Object>> BaseFin;
  List<Ref<Object>> BaseRUS;

 private:
  void Started() override;
  void SpawnBases();
  void MovePlayer();
  // The world height of the nearest sample.
  float GroundAt(float x, float z) const;
};

}  // namespace motti
