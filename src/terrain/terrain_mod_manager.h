// The player's own work on the land: holes, plowed fields and their crops. An edit that would reach beyond the terrain
// changes nothing.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TerrainModManager final : public Singleton<TerrainModManager> {
 public:
  // Deepens the hole; DigTextureChange then darkens it.
  void Dig(Vec3 position, Ref<Terrain> terrain, float pickaxechargetime);
  void DigTextureChange(Vec3 position);
  // In metres above the terrain's base.
  float GetTerrainHeight(Vec3 position) const;

  // `fieldtype` is the crop's detail layer, 0..3.
  void PlowField(Vec3 position);
  void PlantSeedlings(Vec3 position);
  void FieldGrowth(Vec3 position, int fieldtype);
  void FieldRemoveSeedlings(Vec3 position, int fieldtype);
  void FieldHarvest(Vec3 position, int fieldtype);

  Ref<Terrain> TerrainMain;       // the one that the player stood on last
  float DigDepthFactor = 0.001f;  // a share of the terrain's height

 private:
  void Paint(Vec3 position, int reach);
  void ChangeCrop(Vec3 position, int layer, int (*change)(int count));
};

}  // namespace motti
