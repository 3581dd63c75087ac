/*
 * Hands grass kinds and wind settings to the listed terrains, and sows one terrain at a time from
 * random draws gathered in a grid.
 */
#include "terrain/terrain_auto_gen_detail.h"

#include "terrain/terrain_cells.h"

namespace motti {

void TerrainAutoGenDetail::SetStdGrassPrototypeClick() {
  for (const Ref<Terrain> terrain : Terrains) {
    std::vector kinds(terrain->DetailKinds().begin(), terrain->DetailKinds().end());
    // The terrain needs at least three kinds already, or at() throws.
    kinds.at(2) = DetailKinds[2];
    terrain->SetDetailKinds(std::move(kinds));
  }
}

void TerrainAutoGenDetail::SetTerrainWindClick() {
  for (const Ref<Terrain> terrain : Terrains) {
    terrain->Drawing.GrassWaveSpeed = GrassWindSpeed;
    terrain->Drawing.GrassWaveStrength = GrassWindStrength;
    terrain->Drawing.GrassWaveAmount = GrassWindAmount;
    terrain->Drawing.GrassWaveTint = GrassWindTint;
  }
}

void TerrainAutoGenDetail::AutoGenGrass(Terrain& terrain) const {
  const auto draw = [this](float least, float most) {
    return RoundToInt(random::Float(least * GrassFactor, most * GrassFactor) * detailCountPerDetailPixel);
  };
  const int size = terrain.DetailResolution();
  Grid<int> tufts(size, size);
  // The border is skipped because a clump also writes to the row and column before its cell.
  for (int row = 1; row < size - 1; ++row) {
    for (int column = 1; column < size - 1; ++column) {
      if (!IsOpen(terrain, row, column) || !random::Chance(GrassFrequency)) continue;
      // Beside a sown diagonal neighbour only this cell is drawn, and more thickly. Otherwise a
      // block of four is drawn thinly, replacing earlier draws: cell (5, 5) also sets (4, 5), (4,
      // 4) and (5, 4).
      if (tufts(row - 1, column - 1) >= 1) {
        tufts(row, column) = draw(0.5f, 4);
        continue;
      }
      for (const auto& [down, left] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}})
        tufts(row - down, column - left) = draw(0, 1);
    }
  }
  terrain.WriteDetail(DetailTextureToPlace - 1, 0, 0, std::move(tufts));
}

void TerrainAutoGenDetail::SetKinds(int count) {
  std::vector<DetailKind> kinds;
  kinds.reserve(count);
  // DetailKinds must hold at least count entries.
  for (int kind = 0; kind < count; ++kind) kinds.push_back(DetailKinds[kind]);
  for (const Ref<Terrain> terrain : Terrains) terrain->SetDetailKinds(kinds);
}

bool TerrainAutoGenDetail::IsOpen(const Terrain& terrain, int row, int column) const {
  const float height = terrain.Origin().y + terrain.SampleHeight(column, row);
  // SampleHeight takes the column first, DetailCount the row.
  return height >= MinDetailHeight && height <= MaxDetailHeight && terrain.DetailCount(0, row, column) < 1 &&
         IsOpenForGrass(terrain, row, column);
}

}  // namespace motti
