// Draws the cameras of the current world, pass by pass, at one quality level.
#pragma once

#include "platform/render/internal/far_trees.h"
#include "platform/render/internal/ground_pass.h"
#include "platform/render/internal/shadows.h"
#include "platform/render/internal/sign_pass.h"
#include "platform/render/internal/sky_pass.h"

namespace motti {

class ScenePainter {
 public:
  explicit ScenePainter(QualityLevel level);

  QualityLevel Level() const { return level_; }
  void Paint(GLuint target, Vec2 pixels);
  int TakeChunksBuilt() { return ground_.TakeBuiltCount(); }

 private:
  class WorldMark;

  void PaintCamera(const Camera& camera, View view);
  void PaintClose(const Camera& camera, View view);
  void GatherWithinBudget(const View& view);
  void BindTarget() const;

  QualityLevel level_;
  gl::Buffer uniforms_;
  gl::Texture sprites_;
  QuadDrawer quads_;
  MeshBatches batches_;
  SkyPass sky_;
  GroundPass ground_;
  FarTrees far_trees_;
  Shadows shadows_;
  SignPass signs_;

  Ref<WorldMark> world_;
  GLuint target_ = 0;
  Vec2 pixels_{1, 1};
  std::vector<FarTree> distant_;
  float thrift_ = 1;  // below 1 while a crowded view is drawn more coarsely
};

}  // namespace motti
