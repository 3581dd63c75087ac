/*
 * A one-second timer turns the presence of labourers into Maturity, and Maturity thresholds
 * trigger the plowing, planting and growth on the terrain. Once the crop is ripe, each second adds
 * the head count to Yield until the potential is reached, and the following round starts a new
 * cycle.
 */
#include "economy/fields/field_control.h"

#include "shell/quick_text_ui.h"
#include "terrain/terrain_mod_manager.h"

namespace motti {

namespace {

// Seconds of work.
constexpr float kPlantAfter = 5;
constexpr float kCropUpAt = 15;
constexpr float kRipeAt = 80;

constexpr float kFullYield = 50;
constexpr int kWorkPerThinning = 5;

// Terrain layers count from 0 and crops from 1, so cotton gives 0 and yams 3. kNone would give -1.
int DetailLayerOf(Crop crop) { return static_cast<int>(crop) - 1; }

}  // namespace

void FieldControl::Started() {
  YieldPotential = kFullYield;
  Yield = 0;
  StartLoop<&FieldControl::MainTimer>();
}

Loop FieldControl::MainTimer() {
  while (true) {
    co_await Seconds(1);
    Grow();
    if (Maturity >= kRipeAt) Harvest();
  }
}

void FieldControl::Grow() {
  TerrainModManager& ground = *TerrainModManager::Instance;
  ++GrowTime;
  if (SlavesWorking > 0) {
    // Maturity gains one a second however many labourers there are; more hands speed up the
    // harvest alone.
    ++Maturity;
    // The exchange makes this happen once. ResetCycle leaves this flag set, so later cycles do not
    // plow again.
    if (!std::exchange(TerrainTexChanged, true)) ground.PlowField(Position());
  }
  if (Maturity > kPlantAfter && !std::exchange(SeedlingsPlanted, true)) ground.PlantSeedlings(Position());
  if (Maturity >= kCropUpAt) {
    if (!std::exchange(SeedlingsRemoved, true)) ground.FieldGrowth(Position(), DetailLayerOf(FieldType));
    // The maximum keeps a field that has once been ripe from falling back to kCropUp in its next
    // cycle.
    FieldState = std::max(FieldState, FieldStage::kCropUp);
  }
}

void FieldControl::Harvest() {
  FieldState = FieldStage::kRipe;
  // Three labourers bring Yield to 51 in 17 rounds, and the 18th resets. With nobody there Yield
  // stands still and the crop waits.
  if (Yield >= YieldPotential) {
    ResetCycle();
    return;
  }
  Yield += static_cast<float>(SlavesWorking);
  HarvestCount += SlavesWorking;
  if (HarvestCount >= kWorkPerThinning) {
    TerrainModManager::Instance->FieldHarvest(Position(), DetailLayerOf(FieldType));
    // Any surplus is dropped: three labourers count 3, then 6, which thins the crop and returns to
    // 0.
    HarvestCount = 0;
  }
}

void FieldControl::ResetCycle() {
  Maturity = 0;
  GrowTime = 0;
  YieldPotential = kFullYield;
  Yield = 0;
  SeedlingsRemoved = false;
  SeedlingsPlanted = false;
  QuickTextUI::Instance->SetText("Field Harvested");
}

}  // namespace motti
