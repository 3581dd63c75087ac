// What the generators of battle ground share: heights from noise, clustered trees, grass and patches of earth, all
// after the water, hills and trees settings of the game record.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TerrainGenerator : public Component {
 public:
  void GenerateTrees();
  void GenerateGrass(int layer);
  void GenerateTextures();

  Ref<Terrain> TerrainMain;
  int HeightMapRes = 1024;
  // Attempts at the setting "Normal". One that lands in or near the water is lost.
  int MaxPineTreeTotal = 16000;
  int MaxPineTreeTallTotal = 6000;
  int MaxBirchTreeTotal = 0;
  float GrassFactor = 1;
  float GrassFrequency = 0.3f;  // the chance that an open cell gets grass

 protected:
  void GenerateNoiseHeights();
  // From the window of a master terrain that begins at that sample.
  void CopyHeights(const Terrain& master, int column, int row);
};

}  // namespace motti
