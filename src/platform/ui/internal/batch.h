// The interface's triangles for one frame, in the order of drawing. Nearly all share one shader, and so one call.
#pragma once

#include <vector>

#include "platform/ui/internal/atlas.h"

namespace motti::ui {

struct Vertex {
  Vec3 Position;
  Vec2 Local;  // a stamp's texel, or the offset from a panel's or an overlay's centre
  Vec2 Half;   // half of a panel's or an overlay's size; zero for a stamp
  Vec3 Shape;  // a panel's rounding, border and softness; an overlay's form and two numbers
  Colour Fill;
  Colour Edge;
};

struct Batch {
  enum class Pass {
    kFlat,     // panels and stamps
    kOverlay,  // vignettes and masks, whose shader is dearer
    kSolid,    // one model, with a depth test
  };
  struct Run {
    Pass Kind;
    int First = 0;
    int Count = 0;
  };

  std::vector<Vertex> Vertices;
  std::vector<Run> Runs;
};

// Of everything that is shown.
Batch BuildBatch(Atlas& atlas);

}  // namespace motti::ui
