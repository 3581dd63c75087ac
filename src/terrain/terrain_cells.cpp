/*
 * Turns world positions into grid cells and carries out the height and paint strokes. A caller
 * gets a cell from CellOf, widens it to a window with Around and hands that to a stroke. The
 * strokes test no bounds themselves, so a caller that may work near the edge has to test first,
 * for instance with FitsGrid.
 */
#include "terrain/terrain_cells.h"

namespace motti {

Cell CellOf(const Terrain& terrain, Vec3 position, int resolution, float shift) {
  // Nothing is clamped, so a position off the terrain gives a cell off the grid. Halfway along 512
  // cells is cell 256, or 255 with a shift of 1.
  const Vec3 share = (position - terrain.Origin()) / terrain.Size();
  return {RoundToInt(share.x * resolution - shift), RoundToInt(share.z * resolution - shift)};
}

bool FitsGrid(GridWindow window, int resolution) {
  return window.Column >= 0 && window.Row >= 0 && window.EndColumn() <= resolution && window.EndRow() <= resolution;
}

bool IsOpenForGrass(const Terrain& terrain, int row, int column) {
  // The two grids may differ in resolution: with 512 ground cells to 1024 detail cells the ratio
  // is 0.5, and detail row 300 is judged by ground row 150.
  const float ratio = static_cast<float>(terrain.GroundResolution()) / terrain.DetailResolution();
  const int ground_row = RoundToInt(ratio * row);
  const int ground_column = RoundToInt(ratio * column);
  return terrain.GroundWeight(kDarkEarth, ground_row, ground_column) <= 0.2f &&
         terrain.GroundWeight(2, ground_row, ground_column) <= 0.1f && terrain.DetailCount(1, row, column) < 1 &&
         terrain.DetailCount(2, row, column) < 1;
}

void LowerGround(Terrain& terrain, GridWindow window, float depth, std::span<const float> weights) {
  Grid<float> heights = terrain.ReadHeights(window);
  // The weights set the length of the loop, so the window must hold at least as many cells. A
  // depth of 0.003 with a weight of 1.5 takes 0.0045 off the sample.
  for (std::size_t i = 0; i < weights.size(); ++i) heights.Cells()[i] -= depth * weights[i];
  terrain.WriteHeights(window.Column, window.Row, std::move(heights));
}

void DarkenGround(Terrain& terrain, GridWindow window, const std::function<float(int, int)>& earth) {
  Grid<float> base_shares(window.Rows, window.Columns);
  Grid<float> earth_shares(window.Rows, window.Columns);
  for (int column = 0; column < window.Columns; ++column) {
    for (int row = 0; row < window.Rows; ++row) {
      const float base = 0.3f + random::Float(0, 0.1f);
      const float dark = earth(row, column) + random::Float(0, 0.1f);
      // Dividing by the sum makes the two shares add up to 1, whatever was drawn: 0.35 against
      // 0.75 gives about 0.32 base and 0.68 earth.
      base_shares(row, column) = base / (base + dark);
      earth_shares(row, column) = dark / (base + dark);
    }
  }
  terrain.WriteGround(kBaseGround, window.Column, window.Row, base_shares);
  terrain.WriteGround(kDarkEarth, window.Column, window.Row, earth_shares);
}

}  // namespace motti
