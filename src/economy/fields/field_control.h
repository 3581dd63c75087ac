// A crop field. While labourers stand on it, it is plowed, planted, grown and harvested, and then begins again; each
// stage shows on the terrain.
#pragma once

#include "economy/fields/crop.h"
#include "platform/core/core.h"

namespace motti {

enum class FieldStage { kBare = 0, kCropUp = 2, kRipe = 3 };

class FieldControl final : public Component {
 public:
  int FieldIdNr = 0;
  Crop FieldType = Crop::kNone;
  int SlavesWorking = 0;  // labourers on it

  FieldStage FieldState = FieldStage::kBare;  // the furthest it has ever come
  int GrowTime = 0;                           // seconds in this cycle
  float Maturity = 0;                         // seconds of work in this cycle
  float Yield = 0;
  float YieldPotential = 0;
  int HarvestCount = 0;  // work since the crop was last thinned
  bool TerrainTexChanged = false;
  bool SeedlingsPlanted = false;
  bool SeedlingsRemoved = false;

 private:
  void Started() override;
  Loop MainTimer();
  void Grow();
  void Harvest();
  void ResetCycle();
};

}  // namespace motti
