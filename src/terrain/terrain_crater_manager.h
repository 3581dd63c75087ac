// What blasts and fire do to the land: craters, flattened trees and burning ones. Nothing ever restores it.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/grid.h"

namespace motti {

class TerrainCraterManager final : public Singleton<TerrainCraterManager> {
 public:
  // `terrain` is the one that was hit. Without one, nothing happens.
  void SmallExplosion(Vec3 position, Ref<Terrain> terrain);
  void MediumExplosion(Vec3 position, Ref<Terrain> terrain);
  void CheckTreesNearExplosion(Vec3 position, float range, Ref<Terrain> terrain);
  void CheckTreesNearFire(Vec3 position, float range, Ref<Terrain> terrain);

  // Work off the two queues below, on the active terrain and with no limit of depth.
  void TextureSmallCraters();
  void HeightmapSmallCraters();

  // The height of the untouched ground, in metres above the terrain's base.
  float OriginHeight(Vec3 position) const;

  Ref<Terrain> ActiveCraterTerrain;  // covers the whole field; without it there are no craters
  Grid<float> OriginTerrainHeights;
  float MaxCraterDepth = 2;  // metres
  float DepthFactor = 1;
  float DepthStd = 0.003f;  // a share of the terrain's height
  List<Vec3> SmallCratersTex;
  List<Vec3> SmallCraters;

 private:
  struct CraterKind;

  void Started() override;
  void SetOriginTerrain();
  void MakeCrater(const CraterKind& kind, Vec3 position, Ref<Terrain> terrain);
  Loop FireInTree(Vec3 foot);
};

}  // namespace motti
