// How world positions map to a terrain's grids, and the two strokes that craters, holes and fields are made with.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/terrain.h"

namespace motti {

inline constexpr int kBaseGround = 0;  // ground layers
inline constexpr int kDarkEarth = 1;

struct Cell {
  int Column = 0;
  int Row = 0;

  GridWindow Around(int reach) const { return {Column - reach, Row - reach, 2 * reach + 1, 2 * reach + 1}; }
};

// In a grid of that resolution, less `shift` cells.
Cell CellOf(const Terrain& terrain, Vec3 position, int resolution, float shift = 0);
inline Cell HeightCellOf(const Terrain& terrain, Vec3 position) {
  return CellOf(terrain, position, terrain.HeightResolution());
}
bool FitsGrid(GridWindow window, int resolution);
// Whether a detail cell is free of earth, gravel and the second and third kinds of detail.
bool IsOpenForGrass(const Terrain& terrain, int row, int column);

// Lowers a square of samples by `depth`, a share of the terrain's height, times each of the weights, row after row.
void LowerGround(Terrain& terrain, GridWindow window, float depth, std::span<const float> weights);
// Mixes dark earth into the base ground, unevenly. `earth` gives its weight, against the base's 0.3, by row and column
// within the window.
void DarkenGround(Terrain& terrain, GridWindow window, const std::function<float(int row, int column)>& earth);

}  // namespace motti
