#include "terrain/terrain_mod_manager.h"

#include "terrain/terrain_cells.h"

namespace motti {
namespace {

constexpr int kFieldReach = 6;  // cells
constexpr int kSeedlingLayer = 4;
constexpr std::array kHole{0.85f, 1.0f, 0.85f, 1.0f, 1.5f, 1.0f, 0.85f, 1.0f, 0.85f};

int Sow(int count) { return count + 16; }

}  // namespace

void TerrainModManager::Dig(Vec3 position, Ref<Terrain> terrain, float pickaxechargetime) {
  if (!TerrainMain) return;
  const GridWindow hole = HeightCellOf(terrain ? *terrain : *TerrainMain, position).Around(1);
  if (FitsGrid(hole, TerrainMain->HeightResolution())) {
    LowerGround(*TerrainMain, hole, DigDepthFactor * pickaxechargetime, kHole);
  }
}

void TerrainModManager::DigTextureChange(Vec3 position) { Paint(position, 2); }

float TerrainModManager::GetTerrainHeight(Vec3 position) const {
  const auto [column, row] = HeightCellOf(*TerrainMain, position);
  return TerrainMain->SampleHeight(column, row);
}

void TerrainModManager::PlowField(Vec3 position) { Paint(position, kFieldReach); }

void TerrainModManager::PlantSeedlings(Vec3 position) { ChangeCrop(position, kSeedlingLayer, Sow); }

void TerrainModManager::FieldGrowth(Vec3 position, int fieldtype) {
  FieldRemoveSeedlings(position, kSeedlingLayer);
  ChangeCrop(position, fieldtype, Sow);
}

void TerrainModManager::FieldRemoveSeedlings(Vec3 position, int fieldtype) {
  ChangeCrop(position, fieldtype, [](int) { return 0; });
}

void TerrainModManager::FieldHarvest(Vec3 position, int fieldtype) {
  ChangeCrop(position, fieldtype, [](int count) { return count - 2; });
}

void TerrainModManager::Paint(Vec3 position, int reach) {
  if (!TerrainMain) return;
  const int resolution = TerrainMain->GroundResolution();
  const GridWindow patch = CellOf(*TerrainMain, position, resolution).Around(reach);
  if (FitsGrid(patch, resolution)) DarkenGround(*TerrainMain, patch, [](int, int) { return 0.7f; });
}

void TerrainModManager::ChangeCrop(Vec3 position, int layer, int (*change)(int)) {
  if (!TerrainMain) return;
  const int resolution = TerrainMain->DetailResolution();
  const GridWindow field = CellOf(*TerrainMain, position, resolution, 1).Around(kFieldReach);
  if (!FitsGrid(field, resolution)) return;
  Grid<int> counts = TerrainMain->ReadDetail(layer, field);
  for (int& count : counts.Cells()) count = change(count);
  TerrainMain->WriteDetail(layer, field.Column, field.Row, std::move(counts));
}

}  // namespace motti
