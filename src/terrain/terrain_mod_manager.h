// The player's own work on the land: holes, plowed fields and their crops. An edit that would reach beyond the terrain
// changes nothing.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/grid.h"

namespace motti {

class TerrainModManager final : public Singleton<TerrainModManager> {
 public:
  // Deepens the hole; DigTextureChange then darkens it.
  void Dig(Vec3 position, Ref<Terrain> terrain, float pickaxechargetime);
  void DigTextureChange(Vec3 position);
  // In metres above the terrain's base.
  float GetTerrainHeight(Vec3 position) const;
  void SetObjectToTerrainHeight(Object& object) const;

  // `fieldtype` is the crop's detail layer, 0..3.
  void PlowField(Vec3 position);
  void PlantSeedlings(Vec3 position);
  void FieldGrowth(Vec3 position, int fieldtype);
  void FieldRemoveSeedlings(Vec3 position, int fieldtype);
  void FieldHarvest(Vec3 position, int fieldtype);

  // On a whole detail layer: what grows thickens, or thins down to one tuft.
  void GrassGrowthAllPatches(int layer);
  void DroughtDecreaseAllPatches(int layer);
  // Clears the middle of a field, on a terrain with more than two ground layers.
  void FieldClearGrassAllSecttions(Vec3 position, int layer);

  Ref<Terrain> TerrainMain;       // the one that the player stood on last
  float DigDepthFactor = 0.001f;  // a share of the terrain's height

 private:
  static constexpr int kFieldReach = 6;  // cells

  void Paint(Vec3 position, int reach);
  void ChangeCrop(Vec3 position, int layer, int (*change)(int count), int reach = kFieldReach);
  void ChangeDetail(GridWindow window, int layer, int (*change)(int count));
};

}  // namespace motti
