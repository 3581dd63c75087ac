// Draws the terrains: as land, or under an orthographic camera as a map with relief, contours and woods.
#pragma once

#include <list>

#include "platform/render/internal/ground_chunks.h"

namespace motti {

class GroundPass {
 public:
  explicit GroundPass(QualityLevel level);

  void Draw(const View& view);
  // How many chunks have been built since this was last asked.
  int TakeBuiltCount();

 private:
  struct Held {
    Held(const Terrain& terrain, const gl::Buffer& indices) : Source(terrain), Chunks(terrain, indices) {}

    Ref<const Terrain> Source;
    GroundChunks Chunks;
  };

  GroundChunks& ChunksOf(const Terrain& terrain);

  ViewProgram land_;
  ViewProgram map_;
  gl::Buffer indices_;
  int index_count_;
  std::list<Held> held_;
};

}  // namespace motti
