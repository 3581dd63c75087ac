/*
 * Keeps a square of ground as grids of heights, layer weights and detail counts plus a list of
 * trees, and answers where the ground is and what a ray or a body meets there. Writes clip to the
 * grid, find the rectangle that changed and append it to a list of edits that followers read on
 * from. Height writes also refresh a coarse grid of blocks, which holds the highest sample, a
 * bound on the steepness and the trees nearby. Queries turn world positions into local ones, pick
 * blocks first and go down to cells or trunks where a block cannot rule them out. So blocks must
 * agree with heights and trees before any query runs.
 */
#include "platform/terrain/terrain.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace motti {
namespace {

// Cells along a block's side. Neighbouring blocks share the samples on their border, so a block
// reads 5 samples a side.
constexpr int kBlockCells = 4;
// Both the margin by which trees are entered into blocks and the cap on a trunk's radius in
// LocalTrunk. The two must stay equal: a trunk wider than the margin could reach into a block that
// does not list it.
constexpr float kWidestTrunk = 0.6f;
constexpr float kNever = std::numeric_limits<float>::infinity();

template <class Visit>
void ForEachCell(GridWindow window, Visit visit) {
  for (int row = window.Row; row < window.EndRow(); ++row) {
    for (int column = window.Column; column < window.EndColumn(); ++column) visit(row, column);
  }
}

template <class T>
const Grid<T>& LayerOf(const std::vector<Grid<T>>& layers, int layer) {
  // Static, so that the reference handed back for a missing layer outlives the call.
  static const Grid<T> missing;
  return layer >= 0 && layer < std::ssize(layers) ? layers[layer] : missing;
}

template <class T>
T CellOrZero(const Grid<T>& grid, int row, int column) {
  return grid.Has(row, column) ? grid(row, column) : T();
}

// Cells beyond the grid read as zero. It copies a row at a time the part of the window that falls on the grid.
template <class T>
Grid<T> Read(const Grid<T>& grid, GridWindow window) {
  Grid<T> copy(window.Rows, window.Columns);
  // A window at column -2, 5 wide, on a grid of 10 gives columns 0 to 3 here, copied to the
  // window's own columns 2 to 5.
  const int from_column = std::max(window.Column, 0);
  const int end_column = std::min(window.EndColumn(), grid.Columns());
  // A window wholly to one side would give the copy below an end before its start.
  if (from_column >= end_column) return copy;
  for (int row = std::max(window.Row, 0); row < std::min(window.EndRow(), grid.Rows()); ++row) {
    const T* cells = grid.Cells().data() + row * grid.Columns();
    std::copy(cells + from_column, cells + end_column,
              copy.Cells().data() + (row - window.Row) * window.Columns + (from_column - window.Column));
  }
  return copy;
}

// Returns the rectangle that changed. It goes a row at a time over the part of the values that falls on the grid.
template <class T>
GridWindow Write(Grid<T>& grid, int first_column, int first_row, const Grid<T>& values) {
  // Starts inside out, so the first change sets both corners, and a write that changes nothing
  // ends with extents that are not positive.
  glm::ivec2 low(grid.Columns(), grid.Rows());
  glm::ivec2 end(0, 0);
  const int from_column = std::max(first_column, 0);
  const int end_column = std::min(first_column + values.Columns(), grid.Columns());
  const int end_row = std::min(first_row + values.Rows(), grid.Rows());
  for (int row = std::max(first_row, 0); row < end_row; ++row) {
    T* cells = grid.Cells().data() + row * grid.Columns();
    const T* given = values.Cells().data() + (row - first_row) * values.Columns();
    int first_change = -1;
    int last_change = -1;
    for (int column = from_column; column < end_column; ++column) {
      const T value = given[column - first_column];
      // Stores the new value and compares the old one in one step, so cells that are given what
      // they already hold stay out of the rectangle.
      if (std::exchange(cells[column], value) == value) continue;
      if (first_change < 0) first_change = column;
      last_change = column;
    }
    if (first_change < 0) continue;
    low = glm::min(low, {first_change, row});
    // The end is one past the last change: changes at columns 3 and 7 of row 2 alone give column
    // 3, row 2, 5 wide and 1 high.
    end = glm::max(end, {last_change + 1, row + 1});
  }
  return {low.x, low.y, end.x - low.x, end.y - low.y};
}

int CellAt(float position, float cell_size, int cells) {
  const float cell = position / cell_size;
  // Limited before the cast, since turning a float too large for an int into one is undefined.
  // With 4 cells of 2 m, 10 m gives cell 3; a negative position or NaN gives 0.
  return cell > 0 ? static_cast<int>(std::min(cell, cells - 1.0f)) : 0;
}

// Visits the squares of a grid that a ray crosses between two distances, nearest first, with the distances at which
// it enters and leaves each. Stops when the visitor returns true.
template <class Visit>
void WalkGrid(Vec3 from, Vec3 direction, float enter, float end, Vec2 size, int squares, Visit visit) {
  // A ray that enters right on a border could be put in the square behind it. A step of at most a
  // thousandth inwards, or half of a shorter stretch, settles which square comes first.
  const Vec3 start = from + direction * (enter + std::min(1e-3f, (end - enter) / 2));
  int column = CellAt(start.x, size.x, squares);
  int row = CellAt(start.z, size.y, squares);
  const auto border = [](int square, float width, float origin, float speed) {
    // The distance to the side that the ray is heading for: square 2 of width 4, from 1 at speed
    // 0.5, gives (12 - 1) / 0.5 = 22. It is measured from the ray's origin, so rounding does not
    // pile up from square to square. Without speed on this axis the border is never reached.
    return speed == 0 ? kNever : ((square + (speed > 0 ? 1 : 0)) * width - origin) / speed;
  };
  while (column >= 0 && column < squares && row >= 0 && row < squares) {
    const float next_column = border(column, size.x, from.x, direction.x);
    const float next_row = border(row, size.y, from.z, direction.z);
    const float leave = std::min({next_column, next_row, end});
    // The visit comes before the test of the end, so the square in which the stretch ends is still
    // seen. A vertical ray has both borders at infinity and stops here after one square.
    if (visit(row, column, enter, leave) || leave >= end) return;
    enter = leave;
    // Through a corner both distances are equal: the row steps first, then the column after a
    // visit of no length.
    if (next_column < next_row) {
      column += direction.x > 0 ? 1 : -1;
    } else {
      row += direction.z > 0 ? 1 : -1;
    }
  }
}

// Narrows a stretch of a ray to where one coordinate lies within 0..size.
void ClipToSlab(float origin, float speed, float size, float& enter, float& leave) {
  if (speed == 0) {
    // Alongside the slab but outside it: a leave of -1 lies before any enter from 0 up, which
    // CastRay takes as a miss.
    if (origin < 0 || origin > size) leave = -1;
    return;
  }
  const float at_zero = -origin / speed;
  const float at_size = (size - origin) / speed;
  // Taking the lesser and the greater makes the ray's heading irrelevant. From -10 at speed 0.5
  // across 500, the crossings are 20 and 1020.
  enter = std::max(enter, std::min(at_zero, at_size));
  leave = std::min(leave, std::max(at_zero, at_size));
}

void KeepNearer(std::optional<TerrainHit>& nearest, const std::optional<TerrainHit>& hit, float length) {
  // The length limits the first hit; after that the held hit is the limit. Callers that want no
  // limit pass kNever.
  if (hit && hit->Distance <= (nearest ? nearest->Distance : length)) nearest = hit;
}

}  // namespace

Terrain::Terrain(const TerrainLayout& layout)
    : layout_(layout),
      cell_size_(Vec2(layout.Size.x, layout.Size.z) / (layout.HeightResolution - 1.0f)),
      heights_(layout.HeightResolution, layout.HeightResolution, layout.StartHeight) {
  // The number of cells over kBlockCells, rounded up: 257 samples make 256 cells and 64 blocks,
  // 258 samples make 65, the last one partly off the grid.
  const int blocks = (layout.HeightResolution - 2) / kBlockCells + 1;
  // Level ground needs no pass over the samples: one top fits every block, and Upright keeps its
  // default of 1.
  blocks_ = Grid<Block>(blocks, blocks, {.Top = layout.StartHeight * layout.Size.y});
}

// Inline, for a body that feels for the ground asks for the blocks under it twice.
inline GridWindow Terrain::BlocksOver(Vec3 local_low, Vec3 local_high) const {
  // CellAt pulls positions to the nearest edge, so without this test a box far outside would be
  // given the border blocks.
  if (local_high.x < 0 || local_high.z < 0 || local_low.x > Size().x || local_low.z > Size().z) return {};
  const Vec2 size = CellSize() * float{kBlockCells};
  const int column = CellAt(local_low.x, size.x, blocks_.Columns());
  const int row = CellAt(local_low.z, size.y, blocks_.Rows());
  // Both end blocks count, hence the 1: with blocks of 8 m, a box from 7 to 17 takes columns 0 to
  // 2, a width of 3.
  return {column, row, CellAt(local_high.x, size.x, blocks_.Columns()) - column + 1,
          CellAt(local_high.z, size.y, blocks_.Rows()) - row + 1};
}

Grid<float> Terrain::ReadHeights(GridWindow window) const { return Read(heights_, window); }

void Terrain::WriteHeights(int column, int row, Grid<float> heights) {
  // Written so that NaN fails the comparison and becomes 0 as well.
  for (float& height : heights.Cells()) height = height > 0 ? std::min(height, 1.0f) : 0;
  const GridWindow changed = Write(heights_, column, row, heights);
  // Before the edit is announced, and needed for every change: RiseUnder, CastRay and AnyGroundIn
  // trust Top to decide what to pass over.
  if (!changed.IsEmpty()) UpdateBlocks(changed);
  Announce(TerrainEdit::Of::kHeights, changed, 0);
}

float Terrain::SampleHeight(int column, int row) const {
  const int last = HeightResolution() - 1;
  return heights_(std::clamp(row, 0, last), std::clamp(column, 0, last)) * Size().y;
}

void Terrain::SetGroundCovers(std::vector<const GroundCover*> covers) {
  covers_ = std::move(covers);
  while (ground_.size() < covers_.size()) {
    // The test for an empty list runs anew for each added layer, so 1 goes to layer 0 alone.
    // Layers that exist keep their weights, whatever cover now stands at their index.
    ground_.emplace_back(GroundResolution(), GroundResolution(), ground_.empty() ? 1.0f : 0.0f);
  }
  ground_.resize(covers_.size());
  edits_.push_back({TerrainEdit::Of::kKinds});
}

float Terrain::GroundWeight(int layer, int row, int column) const {
  return CellOrZero(LayerOf(ground_, layer), row, column);
}

Grid<float> Terrain::ReadGround(int layer, GridWindow window) const { return Read(LayerOf(ground_, layer), window); }

void Terrain::WriteGround(int layer, int column, int row, const Grid<float>& weights) {
  // Reads fall back on the shared empty grid of LayerOf, but a write needs a layer of its own, so
  // a missing one is turned away here.
  if (layer < 0 || layer >= std::ssize(ground_)) return;
  Announce(TerrainEdit::Of::kGround, Write(ground_[layer], column, row, weights), layer);
}

void Terrain::SetDetailKinds(std::vector<DetailKind> kinds) {
  detail_kinds_ = std::move(kinds);
  // Layers that remain keep their counts by index; those cut off lose them.
  details_.resize(detail_kinds_.size(), Grid<int>(DetailResolution(), DetailResolution()));
  edits_.push_back({TerrainEdit::Of::kKinds});
}

int Terrain::DetailCount(int layer, int row, int column) const {
  return CellOrZero(LayerOf(details_, layer), row, column);
}

Grid<int> Terrain::ReadDetail(int layer, GridWindow window) const { return Read(LayerOf(details_, layer), window); }

void Terrain::WriteDetail(int layer, int column, int row, Grid<int> counts) {
  if (layer < 0 || layer >= std::ssize(details_)) return;
  for (int& count : counts.Cells()) count = std::max(count, 0);
  Announce(TerrainEdit::Of::kDetail, Write(details_[layer], column, row, counts), layer);
}

void Terrain::SetTreeKinds(std::vector<const TreeKind*> kinds) {
  // No tree needs planting again: blocks list trees by the widest trunk, not by their kind, and
  // LocalTrunk looks the kind up at each query.
  tree_kinds_ = std::move(kinds);
  edits_.push_back({TerrainEdit::Of::kKinds});
}

void Terrain::SetTrees(const List<Tree>& trees) {
  trees_ = trees;
  // The lists hold indices into the former trees, so they must be emptied before the new ones are
  // planted.
  for (Block& block : blocks_.Cells()) block.Trees.clear();
  for (int index = 0; index < trees_.Count(); ++index) Plant(index);
  edits_.push_back({TerrainEdit::Of::kAllTrees});
}

void Terrain::SetTree(int index, Tree tree) {
  // Must run while the old tree is still stored, as its position tells which blocks list it. Plant
  // and UpdateBlocks leave x and z as they were when it was entered, so the same blocks come out.
  ForEachCell(BlocksOf(trees_[index]), [&](int row, int column) { std::erase(blocks_(row, column).Trees, index); });
  trees_[index] = tree;
  Plant(index);
  edits_.push_back({TerrainEdit::Of::kTree, {}, index});
}

std::vector<int> Terrain::TreesNear(Vec3 point, float distance) const {
  std::vector<int> near;
  const Vec3 local = point - Origin();
  ForEachCell(BlocksOver(local - distance, local + distance), [&](int row, int column) {
    for (int index : blocks_(row, column).Trees) {
      if (LengthSquared(Level(trees_[index].Position * Size() - local)) <= Squared(distance)) near.push_back(index);
    }
  });
  // A tree near a border stands in several blocks: with blocks of 8 m, one at 7.8 spans 7.2 to 8.4
  // and is met twice. Sorting brings the repeats together for unique and gives the promised order.
  std::ranges::sort(near);
  near.erase(std::unique(near.begin(), near.end()), near.end());
  return near;
}

bool Terrain::Covers(float x, float z) const { return CoversFrom(Origin(), x, z); }

Surface Terrain::SurfaceAt(float x, float z) const { return SurfaceFrom(Origin(), x, z); }

std::optional<Surface> Terrain::SurfaceOver(float x, float z) const { return SurfaceOver(Origin(), x, z); }

std::optional<Terrain::Rise> Terrain::RiseUnder(Vec3 origin, Vec3 low, Vec3 high) const {
  // Far more than the rounding of a height, and of a point's block.
  constexpr float kSlack = 0.01f;
  // The terrain is an upright rectangle seen from above, so two opposite corners on it mean that
  // the whole box is.
  if (!CoversFrom(origin, low.x, low.z) || !CoversFrom(origin, high.x, high.z)) return std::nullopt;
  // Each block can only raise the top and lower the upright part, so the result holds for
  // whichever of them a point stands over.
  Rise rise{0, 1};
  // Widened by the slack, lest rounding put a point on a border into a block that was not asked.
  const GridWindow window = BlocksOver(low - origin - kSlack, high - origin + kSlack);
  for (int row = window.Row; row < window.EndRow(); ++row) {
    const Block* blocks = &blocks_.Cells()[row * blocks_.Columns()];
    for (int column = window.Column; column < window.EndColumn(); ++column) {
      rise.Top = std::max(rise.Top, blocks[column].Top);
      rise.Upright = std::min(rise.Upright, blocks[column].Upright);
    }
  }
  // Keeps the bound above heights that SurfaceOver rounds upwards. Height above this top times
  // Upright bounds the distance to the ground: 2 m with 0.8 leaves at least 1.6 m.
  rise.Top += kSlack;
  rise.Top += origin.y;
  return rise;
}

std::optional<TerrainHit> Terrain::CastRay(Vec3 from, Vec3 direction, float length) const {
  // From here on the ray is in the terrain's own coordinates; distances and normals need no
  // turning back, as the terrain is not rotated.
  from -= Origin();
  float begin = 0;
  float end = length;
  ClipToSlab(from.x, direction.x, Size().x, begin, end);
  ClipToSlab(from.z, direction.z, Size().z, begin, end);
  if (begin > end) return std::nullopt;

  std::optional<TerrainHit> nearest;
  const auto visit_cell = [&](int row, int column, float, float leave) {
    KeepNearer(nearest, CastAtCell(row, column, from, direction), length);
    // A hit beyond the cell's far side does not end the walk, for a later cell may still hold a
    // nearer one.
    return nearest && nearest->Distance <= leave;
  };
  const auto visit_block = [&](int row, int column, float enter, float leave) {
    const Block& block = blocks_(row, column);
    // Trunks are tried whatever the block's top, since they stand above the ground. One that
    // reaches over the border may be hit beyond this block; the walk then goes on until the ray
    // has passed that distance.
    KeepNearer(nearest, CastAtTrunks(block, from, direction), length);
    // A falling ray is lowest where it leaves, a rising one where it enters. From 50 m, falling
    // 0.5 per metre and leaving at 40, it gets down to 30, so a block with its top at 25 needs no
    // look at its cells.
    const float lowest = from.y + direction.y * (direction.y < 0 ? leave : enter);
    if (lowest <= block.Top) WalkGrid(from, direction, enter, leave, CellSize(), HeightResolution() - 1, visit_cell);
    return nearest && nearest->Distance <= leave;
  };
  WalkGrid(from, direction, begin, end, CellSize() * float{kBlockCells}, blocks_.Rows(), visit_block);
  return nearest;
}

void Terrain::FindTrunks(Vec3 centre, float half_width, std::vector<Trunk>& found) const {
  FindTrunks(Origin(), centre, half_width, found);
}

void Terrain::FindTrunks(Vec3 origin, Vec3 centre, float half_width, std::vector<Trunk>& found) const {
  const Vec3 local = centre - origin;
  ForEachCell(BlocksOver(local - half_width, local + half_width), [&](int row, int column) {
    for (int index : blocks_(row, column).Trees) {
      std::optional<Trunk> trunk = LocalTrunk(index);
      if (!trunk) continue;
      // The foot must be in the world before the search below, as that is how the found ones are
      // kept.
      trunk->Foot += origin;
      // Drops repeats from neighbouring blocks and from earlier calls that filled the same list,
      // which is added to and not cleared. Trees with exactly the same foot count as one.
      if (std::ranges::find(found, trunk->Foot, &Trunk::Foot) == found.end()) found.push_back(*trunk);
    }
  });
}

bool Terrain::AnyGroundIn(Vec3 low, Vec3 high, const std::function<bool(Vec3)>& test) const {
  const Vec3 origin = Origin();
  const Vec2 cell = CellSize();
  const GridWindow blocks = BlocksOver(low - origin, high - origin);
  bool found = false;
  ForEachCell(blocks, [&](int block_row, int block_column) {
    // ForEachCell cannot be broken off, so once a sample has passed, the remaining visits do
    // nothing.
    if (found || origin.y + blocks_(block_row, block_column).Top < low.y) return;
    const GridWindow samples{block_column * kBlockCells, block_row * kBlockCells, kBlockCells + 1, kBlockCells + 1};
    ForEachCell(samples, [&](int row, int column) {
      // SampleHeight would repeat the edge height for a sample off the grid, at a place where
      // there is no ground. The last blocks can reach that far when the cells do not divide evenly
      // by kBlockCells.
      found = found || (heights_.Has(row, column) &&
                        test(origin + Vec3(column * cell.x, SampleHeight(column, row), row * cell.y)));
    });
  });
  return found;
}

inline Vec2 Terrain::RiseAcross(int row, int column, bool south_east) const {
  // Reads the next column and the next row, so both must name a cell, not the last sample. With
  // shares 0 south-west, 0.1 south-east and 0.3 north-east under 300 m, the south-east triangle
  // rises 30 east and 60 north.
  const float* south_row = &heights_.Cells()[row * HeightResolution() + column];
  const float* north_row = south_row + HeightResolution();
  return Vec2(south_east ? south_row[1] - south_row[0] : north_row[1] - north_row[0],
              south_east ? north_row[1] - south_row[1] : north_row[0] - south_row[0]) *
         Size().y;
}

inline Vec3 Terrain::NormalOf(Vec2 rise) const {
  const Vec2 cell = CellSize();
  // A plane that rises by a per metre east and b north has the normal (-a, 1, -b): a rise of 2
  // over a 2 m cell gives about (-0.71, 0.71, 0).
  return Normalised({-rise.x / cell.x, 1, -rise.y / cell.y});
}

Surface Terrain::LocalSurface(float x, float z) const {
  const Vec2 cell = CellSize();
  const int column = CellAt(x, cell.x, HeightResolution() - 1);
  const int row = CellAt(z, cell.y, HeightResolution() - 1);
  // Clamping the share, as well as the cell, is what holds points beyond the edge to the height at
  // the edge.
  const float east = Clamp01(x / cell.x - column);
  const float north = Clamp01(z / cell.y - row);

  // On the diagonal both triangles give the same height but may differ in normal; the tie goes to
  // the south-east one, and SurfacesOver must break it likewise.
  const Vec2 rise = RiseAcross(row, column, east >= north);
  // Both triangles contain the south-west corner, so one sum from there serves either.
  // SurfacesOver repeats this order of operations to match to the bit; a change here has to be
  // made there too.
  return {heights_.Cells()[row * HeightResolution() + column] * Size().y + rise.x * east + rise.y * north,
          NormalOf(rise)};
}

// With SSE each lane takes the operations that LocalSurface and SurfaceOver give one point, in the same order: the
// cells' numbers, held within the grid, their four samples read lane by lane, then the rises, the height and the
// normal, the triangle and the clamps chosen by masks.
void Terrain::SurfacesOver(Vec3 origin, const std::array<float, 4>& x, const std::array<float, 4>& z,
                           FourSurfaces& found) const {
#if defined(__SSE2__)
  // Picks bit by bit, as SSE2 has no blend: a mask lane is all ones or all zeros, and both choices
  // are worked out beforehand.
  const auto choose = [](__m128 mask, __m128 yes, __m128 no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
  };
  const __m128 zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1);
  const __m128 xs = _mm_loadu_ps(x.data());
  const __m128 zs = _mm_loadu_ps(z.data());
  const __m128 west = _mm_set1_ps(origin.x);
  const __m128 south = _mm_set1_ps(origin.z);
  // Compared in world coordinates, as CoversFrom does; testing after the origin is taken off could
  // round differently at the edge.
  const __m128 covered =
      _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(xs, west), _mm_cmple_ps(xs, _mm_set1_ps(origin.x + Size().x))),
                 _mm_and_ps(_mm_cmpge_ps(zs, south), _mm_cmple_ps(zs, _mm_set1_ps(origin.z + Size().z))));
  const Vec2 cell = CellSize();
  const __m128 along = _mm_div_ps(_mm_sub_ps(xs, west), _mm_set1_ps(cell.x));
  const __m128 across = _mm_div_ps(_mm_sub_ps(zs, south), _mm_set1_ps(cell.y));
  // CellAt: above 0, the whole part of the lesser of it and the last cell; else 0.
  const __m128 last = _mm_set1_ps(static_cast<float>(HeightResolution() - 1) - 1.0f);
  const auto cell_of = [&](__m128 position) {
    // The mask turns lanes at or below 0, and NaN, into cell 0. Lanes that are not covered still
    // read samples further down, so their indices have to be within the grid too.
    return _mm_and_si128(_mm_cvttps_epi32(_mm_min_ps(last, position)), _mm_castps_si128(_mm_cmpgt_ps(position, zero)));
  };
  const __m128i columns = cell_of(along);
  const __m128i rows = cell_of(across);
  // Clamp01: below 0 gives 0, above 1 gives 1, and NaN passes.
  const auto clamp = [&](__m128 share) {
    return choose(_mm_cmplt_ps(share, zero), zero, choose(_mm_cmpgt_ps(share, one), one, share));
  };
  const __m128 east = clamp(_mm_sub_ps(along, _mm_cvtepi32_ps(columns)));
  const __m128 north = clamp(_mm_sub_ps(across, _mm_cvtepi32_ps(rows)));

  // SSE2 cannot load from four separate indices, so they go through memory; the aligned store
  // needs these arrays on 16 bytes.
  alignas(16) std::array<std::int32_t, 4> column;
  alignas(16) std::array<std::int32_t, 4> row;
  _mm_store_si128(reinterpret_cast<__m128i*>(column.data()), columns);
  _mm_store_si128(reinterpret_cast<__m128i*>(row.data()), rows);
  alignas(16) std::array<std::array<float, 4>, 4> corner;  // south-west, south-east, north-west, north-east
  const int stride = HeightResolution();
  for (int lane = 0; lane < 4; ++lane) {
    const float* south_row = &heights_.Cells()[row[lane] * stride + column[lane]];
    corner[0][lane] = south_row[0];
    corner[1][lane] = south_row[1];
    corner[2][lane] = south_row[stride];
    corner[3][lane] = south_row[stride + 1];
  }
  const __m128 south_west = _mm_load_ps(corner[0].data());
  const __m128 south_east = _mm_load_ps(corner[1].data());
  const __m128 north_west = _mm_load_ps(corner[2].data());
  const __m128 north_east = _mm_load_ps(corner[3].data());
  const __m128 lower = _mm_cmpge_ps(east, north);
  const __m128 top = _mm_set1_ps(Size().y);
  const __m128 rise_east =
      _mm_mul_ps(choose(lower, _mm_sub_ps(south_east, south_west), _mm_sub_ps(north_east, north_west)), top);
  const __m128 rise_north =
      _mm_mul_ps(choose(lower, _mm_sub_ps(north_east, south_east), _mm_sub_ps(north_west, south_west)), top);
  const __m128 height =
      _mm_add_ps(_mm_add_ps(_mm_mul_ps(south_west, top), _mm_mul_ps(rise_east, east)), _mm_mul_ps(rise_north, north));

  // NormalOf, then Normalised: a length of no more than 1e-5 gives zero.
  const __m128 sign = _mm_set1_ps(-0.0f);
  const __m128 normal_x = _mm_div_ps(_mm_xor_ps(rise_east, sign), _mm_set1_ps(cell.x));
  const __m128 normal_z = _mm_div_ps(_mm_xor_ps(rise_north, sign), _mm_set1_ps(cell.y));
  const __m128 length =
      _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(normal_x, normal_x), one), _mm_mul_ps(normal_z, normal_z)));
  const __m128 long_enough = _mm_cmpgt_ps(length, _mm_set1_ps(1e-5f));
  // Lanes that are not covered get numbers here as well, while the plain loop below leaves them
  // untouched, so Covered has to be asked first. The aligned stores rely on the alignas in
  // FourSurfaces.
  _mm_store_ps(found.Height.data(), _mm_add_ps(height, _mm_set1_ps(origin.y)));
  _mm_store_ps(found.NormalX.data(), _mm_and_ps(long_enough, _mm_div_ps(normal_x, length)));
  _mm_store_ps(found.NormalY.data(), _mm_and_ps(long_enough, _mm_div_ps(one, length)));
  _mm_store_ps(found.NormalZ.data(), _mm_and_ps(long_enough, _mm_div_ps(normal_z, length)));
  // One bit a lane, the first lowest: 5 means that lanes 0 and 2 are covered.
  const int covers = _mm_movemask_ps(covered);
  for (int lane = 0; lane < 4; ++lane) found.Covered[lane] = (covers >> lane & 1) != 0;
#else
  for (std::size_t lane = 0; lane < 4; ++lane) {
    const std::optional<Surface> surface = SurfaceOver(origin, x[lane], z[lane]);
    found.Covered[lane] = surface.has_value();
    if (!surface) continue;
    found.Height[lane] = surface->Height;
    found.NormalX[lane] = surface->Normal.x;
    found.NormalY[lane] = surface->Normal.y;
    found.NormalZ[lane] = surface->Normal.z;
  }
#endif
}

GridWindow Terrain::BlocksOf(const Tree& tree) const {
  return BlocksOver(tree.Position * Size() - kWidestTrunk, tree.Position * Size() + kWidestTrunk);
}

void Terrain::UpdateBlocks(GridWindow samples) {
  const Vec2 cell = CellSize();
  // One sample wider on each side, because a sample on a border belongs to both blocks: a change
  // to sample 4 reaches from 3 to 5 and so refreshes blocks 0 and 1.
  const Vec3 low((samples.Column - 1) * cell.x, 0, (samples.Row - 1) * cell.y);
  const Vec3 high(samples.EndColumn() * cell.x, 0, samples.EndRow() * cell.y);
  ForEachCell(BlocksOver(low, high), [&](int block_row, int block_column) {
    Block& block = blocks_(block_row, block_column);
    // Its samples; those beyond the grid would be the last ones again, and add nothing. The highest in metres is the
    // highest share taken in metres. A triangle's normal is (-east / width, 1, -north / depth) over its length, each
    // rise taken between two neighbouring samples as RiseAcross takes it: the block's steepest rises give no more
    // than the least upright part of any of its normals, and a thousandth less leaves room.
    const int last = HeightResolution() - 1;
    const int first_row = block_row * kBlockCells;
    const int first_column = block_column * kBlockCells;
    const int last_row = std::min(first_row + kBlockCells, last);
    const int last_column = std::min(first_column + kBlockCells, last);
    float top = 0;
    float east = 0;
    float north = 0;
    for (int row = first_row; row <= last_row; ++row) {
      const float* samples = &heights_.Cells()[row * HeightResolution()];
      // The last row is compared with itself, which gives no rise and keeps the read within the
      // block and the grid.
      const float* above = row < last_row ? samples + HeightResolution() : samples;
      for (int column = first_column; column <= last_column; ++column) {
        top = std::max(top, samples[column]);
        north = std::max(north, std::abs(above[column] - samples[column]));
        if (column < last_column) east = std::max(east, std::abs(samples[column + 1] - samples[column]));
      }
    }
    block.Top = top * Size().y;
    // The steepest rise east and the steepest north may come from different triangles, which can
    // only make the bound lower. A rise of one cell's width east and none north gives 0.999 /
    // 1.414, about 0.706.
    block.Upright = 0.999f / std::sqrt(1 + Squared(east * Size().y / cell.x) + Squared(north * Size().y / cell.y));
    for (int index : block.Trees) {
      Vec3& position = trees_[index].Position;
      // Only y moves, so the blocks' lists stay right. A tree listed in several blocks is set
      // again to the same height.
      position.y = LocalSurface(position.x * Size().x, position.z * Size().z).Height / Size().y;
    }
  });
}

void Terrain::Plant(int index) {
  Vec3& position = trees_[index].Position;
  // Must come before BlocksOf, which finds no block for a tree off the ground: it would then be in
  // the list but be met by no query.
  position = glm::clamp(position, 0.0f, 1.0f);
  position.y = LocalSurface(position.x * Size().x, position.z * Size().z).Height / Size().y;
  ForEachCell(BlocksOf(trees_[index]), [&](int row, int column) { blocks_(row, column).Trees.push_back(index); });
}

std::optional<Trunk> Terrain::LocalTrunk(int index) const {
  const Tree& tree = trees_[index];
  const TreeKind* kind = tree.Kind >= 0 && tree.Kind < std::ssize(tree_kinds_) ? tree_kinds_[tree.Kind] : nullptr;
  // An unknown or null kind, a kind without a trunk and a hidden tree all come out as no trunk, so
  // callers need a single test.
  if (!kind || kind->TrunkRadius <= 0 || tree.HeightScale <= 0) return std::nullopt;
  // The foot is local, and FindTrunks adds the origin. A radius of 0.5 at a width scale of 1.5
  // would be 0.75 and is held to 0.6.
  return Trunk{tree.Position * Size(), std::min(kind->TrunkRadius * tree.WidthScale, kWidestTrunk),
               kind->TrunkHeight * tree.HeightScale};
}

std::optional<TerrainHit> Terrain::CastAtCell(int row, int column, Vec3 from, Vec3 direction) const {
  // Triangles overlap by a hair, so that no ray slips between two; and a ray from the feet of something that has sunk
  // in a little still finds the ground it stands on.
  constexpr float kOverlap = 1e-3f;
  constexpr float kSinking = 0.05f;
  const Vec2 cell = CellSize();
  // The south-west corner lies on both triangles, so this one point serves to measure the height
  // over either plane.
  const Vec3 corner(column * cell.x, SampleHeight(column, row), row * cell.y);

  std::optional<TerrainHit> nearest;
  for (const bool south_east : {true, false}) {
    const Vec3 normal = NormalOf(RiseAcross(row, column, south_east));
    // How fast the ray nears the plane. Zero or less means that it runs along the plane or comes
    // from beneath, which does not count as a hit.
    const float closing = -Dot(direction, normal);
    const float above = Dot(from - corner, normal);
    if (closing <= 0 || above < -kSinking) continue;
    // From 3 m above the plane, closing at 0.6, it is met at 5. A start 0.03 beneath it counts as
    // a hit at distance 0.
    const float distance = std::max(above, 0.0f) / closing;
    const Vec3 point = from + direction * distance - corner;
    // The axes are swapped for the north-west triangle, so that one test, across between 0 and
    // along, and along up to 1, fits both.
    const float along = south_east ? point.x / cell.x : point.z / cell.y;
    const float across = south_east ? point.z / cell.y : point.x / cell.x;
    if (across >= -kOverlap && across <= along + kOverlap && along <= 1 + kOverlap) {
      KeepNearer(nearest, TerrainHit{distance, normal}, kNever);
    }
  }
  return nearest;
}

std::optional<TerrainHit> Terrain::CastAtTrunks(const Block& block, Vec3 from, Vec3 direction) const {
  const float level_speed = Length(Level(direction));
  // A ray that is nearly vertical has no level heading to speak of, and the divisions by this
  // speed would blow up.
  if (level_speed < 1e-4f) return std::nullopt;
  const Vec3 ahead = Level(direction) / level_speed;

  std::optional<TerrainHit> nearest;
  for (int index : block.Trees) {
    const std::optional<Trunk> trunk = LocalTrunk(index);
    if (!trunk) continue;
    const Vec3 to_trunk = Level(trunk->Foot - from);
    // The cross product with a heading of length 1 gives how far to the side the trunk's axis
    // lies. Radius 0.5 and 0.3 aside leave 0.25 - 0.09 = 0.16, half a chord of 0.4; below 0 the
    // ray goes past.
    const float half_chord_squared = Squared(trunk->Radius) - Squared(Cross(ahead, to_trunk).y);
    if (half_chord_squared < 0) continue;
    // The near side, measured level and then turned into distance along the ray: an axis 10 ahead
    // with that chord is met at 9.6, which at a level speed of 0.8 is 12.
    const float distance = (Dot(to_trunk, ahead) - std::sqrt(half_chord_squared)) / level_speed;
    const Vec3 point = from + direction * distance - trunk->Foot;
    // The distance is negative when the ray starts inside the trunk or has it behind, and the
    // point must lie between foot and top.
    if (distance < 0 || point.y < 0 || point.y > trunk->Height) continue;
    KeepNearer(nearest, TerrainHit{distance, Normalised(Level(point))}, kNever);
  }
  return nearest;
}

void Terrain::Announce(TerrainEdit::Of what, GridWindow where, int layer) {
  // An empty rectangle adds no edit, so followers do no work for a write that missed the grid or
  // changed nothing.
  if (!where.IsEmpty()) edits_.push_back({what, where, layer});
}

}  // namespace motti
