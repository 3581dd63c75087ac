/*
 * Changes heights, ground paint and detail counts around a position on TerrainMain. Painting goes
 * through Paint and crop work through ChangeCrop; both turn the position into a window and give up
 * if there is no terrain or the window does not fit. ChangeDetail then reads the window, puts each
 * count through a plain function and writes it back. The height queries and the calls on whole
 * layers need TerrainMain to be set beforehand.
 */
#include "terrain/terrain_mod_manager.h"

#include "terrain/terrain_cells.h"

namespace motti {
namespace {

constexpr int kSeedlingLayer = 4;
constexpr std::array kHole{0.85f, 1.0f, 0.85f, 1.0f, 1.5f, 1.0f, 0.85f, 1.0f, 0.85f};

int Uproot(int) { return 0; }
int Sow(int count) { return count + 16; }

}  // namespace

void TerrainModManager::Dig(Vec3 position, Ref<Terrain> terrain, float pickaxechargetime) {
  if (!TerrainMain) return;
  const GridWindow hole = HeightCellOf(terrain ? *terrain : *TerrainMain, position).Around(1);
  if (FitsGrid(hole, TerrainMain->HeightResolution())) {
    // The longer the charge, the deeper the hole: a charge of 2 at the default factor lowers the
    // centre by 0.003 of the terrain's height and the corners by 0.0017.
    LowerGround(*TerrainMain, hole, DigDepthFactor * pickaxechargetime, kHole);
  }
}

void TerrainModManager::DigTextureChange(Vec3 position) { Paint(position, 2); }

float TerrainModManager::GetTerrainHeight(Vec3 position) const {
  const auto [column, row] = HeightCellOf(*TerrainMain, position);
  return TerrainMain->SampleHeight(column, row);
}

void TerrainModManager::SetObjectToTerrainHeight(Object& object) const {
  // GetTerrainHeight counts from the terrain's base, so the base's own height is added to get a
  // world position.
  object.SetPosition(AtHeight(object.Position(), TerrainMain->Origin().y + GetTerrainHeight(object.Position())));
}

void TerrainModManager::PlowField(Vec3 position) { Paint(position, kFieldReach); }

void TerrainModManager::PlantSeedlings(Vec3 position) { ChangeCrop(position, kSeedlingLayer, Sow); }

void TerrainModManager::FieldGrowth(Vec3 position, int fieldtype) {
  // Uproots the seedlings whatever their count, so that the grown crop replaces them instead of
  // standing among them.
  FieldRemoveSeedlings(position, kSeedlingLayer);
  ChangeCrop(position, fieldtype, Sow);
}

void TerrainModManager::FieldRemoveSeedlings(Vec3 position, int fieldtype) { ChangeCrop(position, fieldtype, Uproot); }

void TerrainModManager::FieldHarvest(Vec3 position, int fieldtype) {
  // One sowing adds 16 to a cell, so eight harvests use it up.
  ChangeCrop(position, fieldtype, [](int count) { return count - 2; });
}

void TerrainModManager::GrassGrowthAllPatches(int layer) {
  const int size = TerrainMain->DetailResolution();
  // Bare cells stay bare, so grass thickens but does not spread.
  ChangeDetail({0, 0, size, size}, layer, [](int count) { return count > 0 ? count + 1 : 0; });
}

void TerrainModManager::DroughtDecreaseAllPatches(int layer) {
  const int size = TerrainMain->DetailResolution();
  // The last tuft is spared because growth skips empty cells: a cell thinned to 0 would not grow
  // back.
  ChangeDetail({0, 0, size, size}, layer, [](int count) { return count > 1 ? count - 1 : count; });
}

void TerrainModManager::FieldClearGrassAllSecttions(Vec3 position, int layer) {
  // A reach of 2 covers 5 by 5 cells in the middle of the 13 by 13 of a field.
  if (TerrainMain->GroundCovers().size() > 2) ChangeCrop(position, layer, Uproot, 2);
}

void TerrainModManager::Paint(Vec3 position, int reach) {
  if (!TerrainMain) return;
  const int resolution = TerrainMain->GroundResolution();
  const GridWindow patch = CellOf(*TerrainMain, position, resolution).Around(reach);
  if (FitsGrid(patch, resolution)) DarkenGround(*TerrainMain, patch, [](int, int) { return 0.7f; });
}

void TerrainModManager::ChangeCrop(Vec3 position, int layer, int (*change)(int), int reach) {
  if (!TerrainMain) return;
  const int resolution = TerrainMain->DetailResolution();
  // The shift moves the field one cell towards the origin, from 300 to 299 for example. Sowing,
  // harvest and removal all pass through here, so calls with the same position and reach meet the
  // same cells.
  const GridWindow field = CellOf(*TerrainMain, position, resolution, 1).Around(reach);
  if (FitsGrid(field, resolution)) ChangeDetail(field, layer, change);
}

void TerrainModManager::ChangeDetail(GridWindow window, int layer, int (*change)(int)) {
  Grid<int> counts = TerrainMain->ReadDetail(layer, window);
  // `change` is a bare function pointer, so a lambda passed for it cannot capture anything.
  for (int& count : counts.Cells()) count = change(count);
  TerrainMain->WriteDetail(layer, window.Column, window.Row, std::move(counts));
}

}  // namespace motti
