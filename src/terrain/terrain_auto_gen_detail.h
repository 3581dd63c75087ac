// Prepares the grass of a scene's terrains: its kinds, where it grows and how it waves. It does nothing by itself.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/terrain.h"

namespace motti {

class TerrainAutoGenDetail final : public Singleton<TerrainAutoGenDetail> {
 public:
  // Give every terrain the first three kinds, all ten, or the third alone.
  void SetPrototypes() { SetKinds(3); }
  void ResetAllPrototypes() { SetKinds(10); }
  void SetStdGrassPrototypeClick();
  void SetTerrainWindClick();
  // Sows clumps on open ground within the band of heights, in place of the whole layer.
  void AutoGenGrass(Terrain& terrain) const;

  List<Ref<Terrain>> Terrains;
  List<DetailKind> DetailKinds;
  int DetailTextureToPlace = 1;  // the layer, counted from 1
  int detailCountPerDetailPixel = 1;
  float MinDetailHeight = 0;  // metres above the water
  float MaxDetailHeight = 0;
  float GrassFactor = 0;
  float GrassFrequency = 0;
  float GrassWindSpeed = 0;
  float GrassWindStrength = 0;
  float GrassWindAmount = 0;
  Colour GrassWindTint;

 private:
  void SetKinds(int count);
  bool IsOpen(const Terrain& terrain, int row, int column) const;
};

}  // namespace motti
