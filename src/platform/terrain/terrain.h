// A square of ground: heights, ground layers, details and trees. Its object stands, unturned, at the south-west corner
// of its base. This is only the data, which stays readable when hidden: a Collider of Shape::Ground() makes it solid,
// and a TerrainView draws it. Each cell is two triangles, split from its south-west to its north-east corner.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/component.h"
#include "platform/parts.h"
#include "platform/terrain/grid.h"

namespace motti {

// What a ground layer looks like: a fine grain between two colours.
struct GroundCover {
  Colour Light;
  Colour Dark;
  float GrainSize = 1;  // metres
};

// Grass or a crop. Sizes scale the model.
struct DetailKind {
  const Model* Look = nullptr;
  float MinWidth = 1;
  float MaxWidth = 1;
  float MinHeight = 1;
  float MaxHeight = 1;
  Colour HealthyColour;
  Colour DryColour;
};

struct TreeKind {
  const Model* Look = nullptr;
  float TrunkRadius = 0;  // 0: nothing meets it
  float TrunkHeight = 0;
};

struct Tree {
  Vec3 Position = kZero;  // as shares of the terrain's size; the terrain sets y to the ground
  float WidthScale = 1;
  float HeightScale = 1;  // 0 hides it
  float Heading = 0;
  Colour Tint;
  int Kind = 0;

  friend bool operator==(const Tree&, const Tree&) = default;
};

struct TerrainLayout {
  Vec3 Size{500, 300, 500};
  int HeightResolution = 257;  // samples along a side
  int GroundResolution = 256;  // cells along a side
  int DetailResolution = 256;
  float StartHeight = 0;  // as a share of Size.y
};

// How finely it is drawn. Distances are in metres.
struct TerrainDrawing {
  float PixelError = 20;
  float BaseMapDistance = 150;
  float DetailDensity = 0.3f;
  float DetailDistance = 30;
  float BillboardDistance = 40;
  float TreeDistance = 400;
  // Gusts run over the grass in broad bands. The amount is the share of the grass that one bends at once; the bent
  // blades take on the tint, as strongly as its alpha.
  float GrassWaveStrength = 0.5f;
  float GrassWaveSpeed = 0.5f;
  float GrassWaveAmount = 0.5f;
  Colour GrassWaveTint = Colour::Hex(0xe6e2a8, 0.3f);
};

struct TerrainEdit {
  enum class Of { kHeights, kGround, kDetail, kTree, kAllTrees, kKinds };
  Of What;
  GridWindow Where;  // the cells that changed, for the three grids
  int Index = 0;     // the layer, or the tree
};

struct Surface {
  float Height;  // in the world
  Vec3 Normal;
};

struct TerrainHit {
  float Distance;
  Vec3 Normal;
};

// An upright cylinder in the world.
struct Trunk {
  Vec3 Foot;
  float Radius;
  float Height;
};

class Terrain final : public Component {
 public:
  explicit Terrain(const TerrainLayout& layout);

  Vec3 Origin() const { return Position(); }
  Vec3 Size() const { return layout_.Size; }
  int HeightResolution() const { return layout_.HeightResolution; }
  int GroundResolution() const { return layout_.GroundResolution; }
  int DetailResolution() const { return layout_.DetailResolution; }

  // In every grid, what lies outside it or in a missing layer reads as 0 and is not written. A write announces only
  // the rectangle that really changed.

  // Heights are shares of Size().y, held within 0..1.
  const Grid<float>& Heights() const { return heights_; }
  Grid<float> ReadHeights(GridWindow window) const;
  void WriteHeights(int column, int row, Grid<float> heights);
  // One sample in metres above the base. The cell is held within the grid.
  float SampleHeight(int column, int row) const;

  // Weights are stored as given. The first layer starts at 1, every other at 0.
  std::span<const GroundCover* const> GroundCovers() const { return covers_; }
  void SetGroundCovers(std::vector<const GroundCover*> covers);
  float GroundWeight(int layer, int row, int column) const;
  Grid<float> ReadGround(int layer, GridWindow window) const;
  void WriteGround(int layer, int column, int row, const Grid<float>& weights);

  // A detail layer holds the number of tufts in each cell, never below 0.
  std::span<const DetailKind> DetailKinds() const { return detail_kinds_; }
  void SetDetailKinds(std::vector<DetailKind> kinds);
  int DetailCount(int layer, int row, int column) const;
  Grid<int> ReadDetail(int layer, GridWindow window) const;
  void WriteDetail(int layer, int column, int row, Grid<int> counts);

  // Trees keep their index, and stand on the ground whatever happens to it.
  std::span<const TreeKind* const> TreeKinds() const { return tree_kinds_; }
  void SetTreeKinds(std::vector<const TreeKind*> kinds);
  const List<Tree>& Trees() const { return trees_; }
  void SetTrees(const List<Tree>& trees);
  void SetTree(int index, Tree tree);
  Vec3 FootOf(const Tree& tree) const { return Origin() + tree.Position * Size(); }
  // The indices, in order, of the trees within that level distance of a point.
  std::vector<int> TreesNear(Vec3 point, float distance) const;

  // Every edit so far, oldest first. Whoever follows the terrain remembers how many he has seen.
  std::span<const TerrainEdit> Edits() const { return edits_; }

  // The shape of the ground, in world coordinates.
  bool Covers(float x, float z) const;
  Surface SurfaceAt(float x, float z) const;  // beyond the edge: as at the edge
  // Only where it covers.
  std::optional<Surface> SurfaceOver(float x, float z) const;
  // The same for a run of queries while the ground stands still, its origin taken once.
  std::optional<Surface> SurfaceOver(Vec3 origin, float x, float z) const;
  // Four at once, as SurfaceOver gives each, to the bit, for the points of a hull: where it covers, the height and
  // normal; elsewhere nothing.
  struct FourSurfaces {
    alignas(16) std::array<float, 4> Height;
    alignas(16) std::array<float, 4> NormalX;
    alignas(16) std::array<float, 4> NormalY;
    alignas(16) std::array<float, 4> NormalZ;
    std::array<bool, 4> Covered;

    std::optional<Surface> operator[](std::size_t i) const {
      if (!Covered[i]) return std::nullopt;
      return Surface{Height[i], {NormalX[i], NormalY[i], NormalZ[i]}};
    }
  };
  void SurfacesOver(Vec3 origin, const std::array<float, 4>& x, const std::array<float, 4>& z,
                    FourSurfaces& found) const;
  // How high the ground may rise under a box that it covers, in the world, and the least that the upright part of
  // its normal may be there: where (y - Top) * Upright is above 0, a point of the box at `y` stands off the ground by
  // no less, worked out from the height and normal that SurfaceOver gives, rounding and all. Nothing where it does
  // not cover the box.
  struct Rise {
    float Top;
    float Upright;
  };
  std::optional<Rise> RiseUnder(Vec3 origin, Vec3 low, Vec3 high) const;
  // Meets the upper side of the ground, and trunks. `direction` has length 1.
  std::optional<TerrainHit> CastRay(Vec3 from, Vec3 direction, float length) const;
  // Adds the trunks that may reach into that square; the second with the origin taken once.
  void FindTrunks(Vec3 centre, float half_width, std::vector<Trunk>& found) const;
  void FindTrunks(Vec3 origin, Vec3 centre, float half_width, std::vector<Trunk>& found) const;
  // Whether any height sample within the box, or the ground above it, passes the test.
  bool AnyGroundIn(Vec3 low, Vec3 high, const std::function<bool(Vec3 ground)>& test) const;

  TerrainDrawing Drawing;

 private:
  // A square of cells, which lets queries pass over most of the ground.
  struct Block {
    float Top = 0;           // the highest sample, in metres above the base
    float Upright = 1;       // no more than the upright part of any of its normals
    std::vector<int> Trees;  // those whose trunk may reach into it
  };

  Vec2 CellSize() const { return cell_size_; }
  bool CoversFrom(Vec3 origin, float x, float z) const;
  Surface SurfaceFrom(Vec3 origin, float x, float z) const;
  Surface LocalSurface(float x, float z) const;
  // How far the ground rises across a triangle of a cell, east and north, in metres; and the triangle's normal. The
  // south-east triangle is the one along the cell's south and east sides.
  Vec2 RiseAcross(int row, int column, bool south_east) const;
  Vec3 NormalOf(Vec2 rise) const;
  GridWindow BlocksOver(Vec3 local_low, Vec3 local_high) const;
  GridWindow BlocksOf(const Tree& tree) const;
  void UpdateBlocks(GridWindow samples);
  void Plant(int index);
  std::optional<Trunk> LocalTrunk(int index) const;
  std::optional<TerrainHit> CastAtCell(int row, int column, Vec3 from, Vec3 direction) const;
  std::optional<TerrainHit> CastAtTrunks(const Block& block, Vec3 from, Vec3 direction) const;
  void Announce(TerrainEdit::Of what, GridWindow where, int layer);

  TerrainLayout layout_;
  Vec2 cell_size_;  // of the height grid, asked for under every point that feels the ground
  Grid<float> heights_;
  Grid<Block> blocks_;
  std::vector<const GroundCover*> covers_;
  std::vector<Grid<float>> ground_;
  std::vector<DetailKind> detail_kinds_;
  std::vector<Grid<int>> details_;
  std::vector<const TreeKind*> tree_kinds_;
  List<Tree> trees_;
  std::vector<TerrainEdit> edits_;
};

// Inline, for every point of every body that feels for the ground asks.
inline bool Terrain::CoversFrom(Vec3 origin, float x, float z) const {
  return x >= origin.x && x <= origin.x + Size().x && z >= origin.z && z <= origin.z + Size().z;
}

inline Surface Terrain::SurfaceFrom(Vec3 origin, float x, float z) const {
  Surface surface = LocalSurface(x - origin.x, z - origin.z);
  surface.Height += origin.y;
  return surface;
}

inline std::optional<Surface> Terrain::SurfaceOver(Vec3 origin, float x, float z) const {
  if (!CoversFrom(origin, x, z)) return std::nullopt;
  return SurfaceFrom(origin, x, z);
}

}  // namespace motti
