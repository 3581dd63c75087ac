// What the graphics card holds of one terrain: a quadtree of chunks, and a texture of its layers and woods.
//
// Every chunk has the same 16 x 16 cells, twice as wide at each level up, and is built when it is first needed. A skirt
// hangs from its rim, which closes the gap to any neighbour, whatever its level and whichever terrain it belongs to.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/internal/view.h"
#include "platform/terrain/terrain.h"

namespace motti {

class GroundChunks {
 public:
  static constexpr int kCells = 16;

  struct Geometry {
    gl::VertexArray Layout;
    gl::Buffer Vertices;
  };
  struct Chosen {
    const Geometry* Shape;
    float Range;
  };

  // The same for every chunk: the surface, then the skirt.
  static std::vector<GLushort> Indices();

  GroundChunks(const Terrain& terrain, const gl::Buffer& indices);

  // Drops what the terrain's new edits have touched.
  void FollowEdits();
  // Nearest first. `neighbours` lend their heights to the normals along the edges.
  std::vector<Chosen> Choose(const View& view, std::span<const Terrain* const> neighbours);
  // Red and green are the second and third layers' weights, and blue is how wooded it is.
  const gl::Texture& Layers();
  int TakeBuiltCount() { return std::exchange(built_, 0); }

 private:
  struct Survey {
    float Low, High;  // metres above the base
    float Error;      // the furthest that the true ground lies from the chunk's
  };
  struct Chunk {
    int Column, Row;
    int Step;  // samples from one corner to the next
    std::optional<Survey> Measured;
    std::optional<Geometry> Shape;
    std::vector<Chunk> Quarters;
  };

  void Choose(Chunk& chunk, const View& view, std::span<const Terrain* const> neighbours, std::vector<Chosen>& chosen);
  Survey Measure(const Chunk& chunk) const;
  void Build(Chunk& chunk, std::span<const Terrain* const> neighbours);
  static void Invalidate(Chunk& chunk, GridWindow samples);
  void CountTrees();
  void Paint(GridWindow cells);

  const Terrain& terrain_;
  const gl::Buffer& indices_;
  Vec3 cell_;  // metres between samples
  Chunk root_;
  std::size_t edits_seen_;
  std::optional<gl::Texture> layers_;
  Grid<float> woods_;
  int built_ = 0;
};

}  // namespace motti
