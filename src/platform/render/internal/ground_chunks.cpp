/*
 * Covers a terrain with a tree of square chunks, all with the same number of cells but each level
 * twice as fine as the one above. Choose descends from the root, measuring and building chunks as
 * they are first needed, and returns those fit for the view. Layers keeps a texture of ground
 * weights and tree cover beside them. FollowEdits throws away or repaints what terrain edits have
 * made stale, so it belongs before Choose and Layers, and not between Choose and the use of its
 * result, which points into the chunks.
 */
#include "platform/render/internal/ground_chunks.h"

#include <bit>

namespace motti {
namespace {

constexpr int kCorners = GroundChunks::kCells + 1;
constexpr int kRim = GroundChunks::kCells * 4;
constexpr float kMapCellsInHalfHeight = 30;
constexpr float kWoodReach = 11;  // metres around a tree

struct Vertex {
  Vec3 Position;  // within the terrain
  Vec3 Normal;
};

// The corners around a chunk, anticlockwise from above.
int RimCorner(int index) {
  constexpr int kLast = GroundChunks::kCells;
  const int along = index % kLast;
  // One entry a side, each leaving its last corner to the next side. Were kCells 4, indices 0 to 3
  // would give corners 0 to 3, then 4, 9, 14, 19, then 24 down to 21, then 20, 15, 10, 5.
  const int corners[] = {along, along * kCorners + kLast, kLast * kCorners + kLast - along, (kLast - along) * kCorners};
  // The index wraps, so asking for kRim returns to the first corner and closes the ring.
  return corners[index % kRim / kLast];
}

}  // namespace

std::vector<GLushort> GroundChunks::Indices() {
  // The ground itself comes first, then a skirt that hangs from the rim. The numbering relies on
  // Build storing the grid's corners first and the lowered rim after them, in RimCorner's order.
  std::vector<GLushort> indices = gl::GridIndices(kCells);
  for (int i = 0; i < kRim; ++i) {
    const int below = kCorners * kCorners + i;
    const int next_below = kCorners * kCorners + (i + 1) % kRim;
    for (int corner : {RimCorner(i), RimCorner(i + 1), next_below, RimCorner(i), next_below, below}) {
      indices.push_back(corner);
    }
  }
  return indices;
}

// The root's step is the smallest power of two that lets one chunk span the terrain, so steps
// halve evenly down to 1. Were kCells 16, 500 samples would need 32, spanning 512 cells and
// overhanging the edge. Edits made before now count as seen, because everything is still to be
// built.
GroundChunks::GroundChunks(const Terrain& terrain, const gl::Buffer& indices)
    : terrain_(terrain),
      indices_(indices),
      cell_(Level(terrain.Size()) / (terrain.HeightResolution() - 1.0f)),
      root_{0, 0, static_cast<int>(std::bit_ceil<unsigned>((terrain.HeightResolution() - 2) / kCells + 1))},
      edits_seen_(terrain.Edits().size()) {}

void GroundChunks::FollowEdits() {
  // The exchange moves the mark to the end and yields the old one, so each edit is handled once.
  for (const TerrainEdit& edit : terrain_.Edits().subspan(std::exchange(edits_seen_, terrain_.Edits().size()))) {
    if (edit.What == TerrainEdit::Of::kHeights) Invalidate(root_, edit.Where);
    // Without a texture there is nothing to mend, as Layers paints all of it when it is made.
    if (edit.What == TerrainEdit::Of::kGround && layers_) Paint(edit.Where);
    // Tree cover is counted for the whole terrain, so the texture is dropped and Layers starts
    // afresh.
    if (edit.What == TerrainEdit::Of::kKinds || edit.What == TerrainEdit::Of::kAllTrees) layers_.reset();
  }
}

void GroundChunks::Invalidate(Chunk& chunk, GridWindow samples) {
  // Normals look one step beyond the rim.
  const auto touches = [&](int first, int low, int end) {
    // With 16 cells and a step of 1, a chunk at 0 depends on samples -1 to 17. The end of the
    // window is exclusive, hence the strict comparison.
    return low <= first + kCorners * chunk.Step && end > first - chunk.Step;
  };
  // A chunk that is not touched ends the descent, for its quarters lie within it.
  if (!touches(chunk.Column, samples.Column, samples.EndColumn())) return;
  if (!touches(chunk.Row, samples.Row, samples.EndRow())) return;
  chunk.Measured.reset();
  chunk.Shape.reset();
  for (Chunk& quarter : chunk.Quarters) Invalidate(quarter, samples);
}

std::vector<GroundChunks::Chosen> GroundChunks::Choose(const View& view, std::span<const Terrain* const> neighbours) {
  std::vector<Chosen> chosen;
  if (view.Sees(terrain_.Origin() + terrain_.Size() / 2.0f, Length(terrain_.Size()) / 2)) {
    Choose(root_, view, neighbours, chosen);
  }
  // Nearest first.
  std::ranges::sort(chosen, {}, &Chosen::Range);
  return chosen;
}

void GroundChunks::Choose(Chunk& chunk, const View& view, std::span<const Terrain* const> neighbours,
                          std::vector<Chosen>& chosen) {
  // The root may overhang the terrain, and chunks that begin at or past its last sample have no
  // ground.
  if (std::max(chunk.Column, chunk.Row) >= terrain_.HeightResolution() - 1) return;
  if (!chunk.Measured) chunk.Measured = Measure(chunk);
  const int span = chunk.Step * kCells;
  const Vec3 low = terrain_.Origin() + Vec3(chunk.Column, 0, chunk.Row) * cell_ + kUp * chunk.Measured->Low;
  const Vec3 size = AtHeight(cell_ * static_cast<float>(span), chunk.Measured->High - chunk.Measured->Low);
  if (!view.Sees(low + size / 2.0f, Length(size) / 2)) return;

  // The point of the chunk's box closest to the eye, which is the eye itself when inside, giving a
  // range of 0.
  const Vec3 nearest = glm::clamp(view.Eye, low, low + size);
  const float range = Distance(nearest, view.Eye);
  // The terrain's PixelError is counted on a screen of 2,880 rows, so 20 is 5 pixels of 720.
  const bool too_rough = chunk.Measured->Error * 1440 > terrain_.Drawing.PixelError * view.HalfHeightAt(nearest);
  // A flat view splits by cell size alone: a half height of 300 allows cells up to 10 wide.
  // Otherwise a chunk 100 wide is split when nearer than 55, and a rough one when nearer than 200
  // at a zoom of 1.
  const bool too_coarse = view.Flat ? size.x / kCells > view.HalfSize.y / kMapCellsInHalfHeight
                                    : range < size.x * 0.55f || (too_rough && range < size.x * 2 * view.Zoom);
  // At step 1 the corners are the samples themselves, so there is nothing finer to split into.
  if (chunk.Step == 1 || !too_coarse) {
    if (!chunk.Shape) Build(chunk, neighbours);
    chosen.push_back({&*chunk.Shape, range});
    return;
  }
  // All four exist before the first is entered, so Quarters no longer grows once the result points
  // into a quarter's Shape. On later visits the loop adds nothing. With a span of 32 the quarters
  // start at 0 or 16 along each axis.
  for (int i = static_cast<int>(chunk.Quarters.size()); i < 4; ++i) {
    chunk.Quarters.push_back({chunk.Column + i % 2 * span / 2, chunk.Row + i / 2 * span / 2, chunk.Step / 2});
  }
  for (Chunk& quarter : chunk.Quarters) Choose(quarter, view, neighbours, chosen);
}

GroundChunks::Survey GroundChunks::Measure(const Chunk& chunk) const {
  const auto height = [&](int column, int row) {
    return terrain_.SampleHeight(chunk.Column + column, chunk.Row + row);
  };
  const int step = chunk.Step;
  // Steps up to 4 look at every sample, while a step of 32 looks at every eighth, which bounds the
  // work for large chunks.
  const int stride = std::max(1, step / 4);
  Survey survey{height(0, 0), height(0, 0), 0};
  for (int row = 0; row <= kCells * step; row += stride) {
    for (int column = 0; column <= kCells * step; column += stride) {
      // The corners around the sample: column 11 at step 4 lies between 8 and 12, with a share of
      // 0.75. The error is the largest gap between the real height and the one blended from those
      // corners; at step 1 it is 0.
      const int west = column / step * step;
      const int south = row / step * step;
      const Vec2 share = Vec2(column - west, row - south) / static_cast<float>(step);
      const float drawn = Lerp(Lerp(height(west, south), height(west + step, south), share.x),
                               Lerp(height(west, south + step), height(west + step, south + step), share.x), share.y);
      const float real = height(column, row);
      survey = {std::min(survey.Low, real), std::max(survey.High, real),
                std::max(survey.Error, std::abs(real - drawn))};
    }
  }
  return survey;
}

void GroundChunks::Build(Chunk& chunk, std::span<const Terrain* const> neighbours) {
  const int last = terrain_.HeightResolution() - 1;
  const auto height = [&](int column, int row) {
    // Beyond the edge the neighbouring terrain answers, so that the normals on both sides of a
    // seam agree. Its height is made relative to this terrain's origin, and with no neighbour
    // there the own sample has to do.
    if (terrain_.Heights().Has(row, column)) return terrain_.SampleHeight(column, row);
    const Vec3 beyond = terrain_.Origin() + Vec3(column, 0, row) * cell_;
    for (const Terrain* other : neighbours) {
      if (other->Covers(beyond.x, beyond.z)) return other->SurfaceAt(beyond.x, beyond.z).Height - beyond.y;
    }
    return terrain_.SampleHeight(column, row);
  };
  const int step = chunk.Step;
  std::vector<Vertex> vertices;
  for (int corner = 0; corner < kCorners * kCorners; ++corner) {
    // Corners past the edge are pulled back onto it, so the overhanging cells collapse and cover
    // no area.
    const int column = std::min(chunk.Column + corner % kCorners * step, last);
    const int row = std::min(chunk.Row + corner / kCorners * step, last);
    // The slope across two steps, multiplied through by 2 * step. At step 1 with cells of 2, a
    // rise from 10 to 12 gives x = -1 against y = 2, a slope of one half.
    const Vec3 slope{(height(column - step, row) - height(column + step, row)) / cell_.x, 2.0f * step,
                     (height(column, row - step) - height(column, row + step)) / cell_.z};
    vertices.push_back({AtHeight(Vec3(column, 0, row) * cell_, height(column, row)), Normalised(slope)});
  }
  // The skirt hides cracks where a chunk meets one of another step, and rougher chunks get a
  // deeper one. It reads Measured, which Choose fills before it builds.
  const float skirt = cell_.x * step * 0.5f + chunk.Measured->Error * 2;
  for (int i = 0; i < kRim; ++i) {
    // A copy, not a reference, because push_back may move the vertices.
    const Vertex top = vertices[RimCorner(i)];
    vertices.push_back({top.Position + kDown * skirt, top.Normal});
  }

  const Geometry& shape = chunk.Shape.emplace();
  // Bound first, since the vertex array records the index buffer and the attributes set below.
  glBindVertexArray(shape.Layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  gl::Fill(GL_ARRAY_BUFFER, shape.Vertices, vertices);
  gl::SetAttributes(0, sizeof(Vertex),
                    {{3, GL_FLOAT, offsetof(Vertex, Position)}, {3, GL_FLOAT, offsetof(Vertex, Normal)}});
  ++built_;
}

const gl::Texture& GroundChunks::Layers() {
  if (layers_) return *layers_;
  const int cells = terrain_.GroundResolution();
  gl::SetSampling(layers_.emplace(), GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, cells, cells);
  // Paint reads the cover that CountTrees leaves in woods_, so the order matters.
  CountTrees();
  Paint({0, 0, cells, cells});
  return *layers_;
}

void GroundChunks::CountTrees() {
  const int cells = terrain_.GroundResolution();
  // The reach in cells, at least 1 so that a tree still marks something on a coarse grid.
  const float reach = std::max(kWoodReach / terrain_.Size().x * cells, 1.0f);
  woods_ = Grid<float>(cells, cells);
  for (const Tree& tree : terrain_.Trees()) {
    if (tree.HeightScale <= 0) continue;
    // Shifted by half a cell because whole numbers stand for cell centres: the middle of 64 cells
    // is 31.5.
    const Vec2 centre = Vec2(tree.Position.x, tree.Position.z) * static_cast<float>(cells) - 0.5f;
    const glm::ivec2 low = glm::max(glm::ivec2(centre - reach), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(centre + reach), cells - 1);
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) {
        // One tree adds 0.5 at its foot, fading to 0 at the reach; overlapping trees add up.
        woods_(row, column) += 0.5f * Clamp01(1 - glm::distance(Vec2(column, row), centre) / reach);
      }
    }
  }
}

void GroundChunks::Paint(GridWindow cells) {
  std::vector<Bytes4> texels;
  for (int row = cells.Row; row < cells.EndRow(); ++row) {
    for (int column = cells.Column; column < cells.EndColumn(); ++column) {
      const auto weight = [&](int layer) { return std::max(terrain_.GroundWeight(layer, row, column), 0.0f); };
      // The lower limit avoids dividing by 0 where no layer has weight. Layer 0 is not stored,
      // being what the other two leave over: weights of 1, 2 and 1 are stored as 0.5 and 0.25.
      const float sum = std::max(weight(0) + weight(1) + weight(2), 0.001f);
      texels.push_back(ToBytes({weight(1) / sum, weight(2) / sum, woods_(row, column), 0}));
    }
  }
  gl::Bind(*layers_, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, cells.Column, cells.Row, cells.Columns, cells.Rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  texels.data());
}

}  // namespace motti
