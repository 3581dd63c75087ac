/*
 * Paints a frame by setting the shared GL state once and then taking each camera in order. A
 * camera's shadows come first, then solid things, sky, water and other see-through things, and
 * last what is held close to the eye, over a fresh depth buffer. The batches and the uniform
 * buffer are shared by these passes, and each pass refills them before it draws, so the steps
 * can't be swapped freely.
 */
#include "platform/render/internal/scene_painter.h"

#include <bit>

#include "platform/render/camera.h"
#include "platform/render/internal/particles.h"
#include "platform/render/internal/sprite_sheet.h"

namespace motti {
namespace {

constexpr float kLeastThrift = 0.2f;
constexpr float kCloseNear = 0.02f;
constexpr float kCloseFar = 20;

bool HasAny(LayerSet layers) { return std::bit_cast<std::uint32_t>(layers) != 0; }

// From the last one that covers the screen on.
std::vector<const Camera*> CamerasToDraw() {
  std::vector<const Camera*> cameras;
  const Ref<Camera> front = Camera::Front();
  if (front) cameras.push_back(front.Find());
  for (const Camera* camera : Camera::Running()) {
    const bool over = camera->Behind == Backdrop::kNone && (!front || camera->Order >= front->Order);
    if (over && HasAny(camera->Layers)) cameras.push_back(camera);
  }
  // A stable sort keeps the front camera, pushed first, ahead of others with the same order, which
  // are meant to lie over its picture.
  std::ranges::stable_sort(cameras, {}, &Camera::Order);
  return cameras;
}

// See-through things still test depth but don't write it. Clearing the depth buffer obeys the
// depth mask too, so solid must be set again before the next camera or the close pass clears it.
void SetSolid(bool solid) {
  (solid ? glDisable : glEnable)(GL_BLEND);
  glDepthMask(solid);
}

}  // namespace

// Ends with its world, and so tells when meshes that were uploaded may be gone.
class ScenePainter::WorldMark final : public Service, public Referable {};

ScenePainter::ScenePainter(QualityLevel level)
    : level_(level), sprites_(PaintSpriteSheet()), batches_(level), ground_(level), shadows_(level) {}

void ScenePainter::BindTarget() const {
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  glViewport(0, 0, RoundToInt(pixels_.x), RoundToInt(pixels_.y));
}

void ScenePainter::Paint(GLuint target, Vec2 pixels) {
  target_ = target;
  pixels_ = pixels;
  // This also holds on the first frame, when there is nothing to forget yet.
  if (!world_) {
    world_ = Use<WorldMark>();
    batches_.Forget();
    far_trees_.Forget();
  }
  glEnable(GL_DEPTH_TEST);
  // The sky is drawn at depth 1, the same as a cleared buffer, so a strict "less" would lose it.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // Colours arrive already multiplied by their alpha, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetSolid(true);
  gl::Bind(sky_.Noise(), kNoiseUnit);
  gl::Bind(shadows_.Sheet(), kShadowUnit);
  far_trees_.Prepare(batches_, uniforms_);

  // Without a front camera the others that run have no backdrop and clear only depth, so the old
  // picture would show through.
  if (!Camera::Front()) {
    BindTarget();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const Daylight light = Daylight::Now();
  for (const Camera* camera : CamerasToDraw()) PaintCamera(*camera, View::Through(*camera, pixels, light));

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

// A crowded view is gathered again with less detail until it fits. Detail comes back slowly, so that it does not
// flicker.
void ScenePainter::GatherWithinBudget(const View& view) {
  // From a thrift of 1, ten cuts of 0.85 lead to about 0.197, below the least, so the loop ends
  // after eleven gatherings at most, even if the view still doesn't fit.
  const float most_triangles = view.ByQuality(42'000, 200'000, 600'000);
  const float most_calls = view.ByQuality(200, 500, 1000);
  while (true) {
    const Gathering gathering{view, view, FinenessOf(view.Level) * thrift_};
    batches_.Clear();
    distant_.clear();
    GatherModels(gathering, batches_);
    if (!view.Flat) {
      GatherTrees(gathering, batches_, distant_);
      GatherGrass(gathering, batches_);
    }
    // A distant tree counts as the two triangles of its quad. The worse share decides: 150,000 of
    // 200,000 triangles and 450 of 500 calls make a load of 0.9.
    const float load =
        std::max((batches_.Triangles() + 2 * distant_.size()) / most_triangles, batches_.Calls() / most_calls);
    // Between 0.8 and 1 thrift stays as it is, so a view near its budget doesn't swing back and
    // forth. Climbing from 0.2 to 1 takes some 80 gatherings.
    if (load < 0.8f) thrift_ = std::min(thrift_ * 1.02f, 1.0f);
    if (load <= 1 || thrift_ <= kLeastThrift) return;
    thrift_ *= 0.85f;
  }
}

// The view is a copy, since the glimmers and the shadow matrix are written into it here.
void ScenePainter::PaintCamera(const Camera& camera, View view) {
  if (!view.Flat) {
    view.Glimmers = GatherGlimmers(view);
    gl::Bind(sprites_, 0);
    if (level_ == QualityLevel::kLow) {
      shadows_.CastBlobs(view, quads_, uniforms_);
    } else {
      shadows_.CastMap(view, batches_, thrift_, uniforms_);
    }
  }
  // Casting shadows leaves its own framebuffer, viewport and uniforms behind. The target is bound
  // again here, and the upload below must follow the casting, which also sets ToShadow.
  BindTarget();
  glClearColor(camera.Background.R, camera.Background.G, camera.Background.B, 1);
  glClear(GL_DEPTH_BUFFER_BIT | (camera.Behind == Backdrop::kNone ? 0 : GL_COLOR_BUFFER_BIT));
  view.Upload(uniforms_);

  // This clears the casters that the shadow map left in the batches.
  GatherWithinBudget(view);
  batches_.DrawSolid();
  ground_.Draw(view);
  far_trees_.Draw(view, distant_, quads_);
  if (camera.Behind == Backdrop::kSky && !view.Flat) sky_.DrawSky(view);

  SetSolid(false);
  sky_.DrawWater(view);
  batches_.DrawSeeThrough();
  gl::Bind(sprites_, 0);
  if (!view.Flat) quads_.DrawSoft(GatherSprites(view));
  signs_.Draw(view, quads_);
  SetSolid(true);
  if (HasAny(camera.CloseLayers)) PaintClose(camera, view);
}

// The double Without keeps just the layers that are in both Layers and CloseLayers. No budget
// applies here: the fineness is fixed and thrift plays no part.
void ScenePainter::PaintClose(const Camera& camera, View view) {
  view.Layers = camera.Layers.Without(LayerSet::All().Without(camera.CloseLayers));
  // A camera that pushes its near plane far out, as for a scope, means to lose what is held.
  view.Near = camera.NearClip > 1 ? camera.NearClip : kCloseNear;
  view.Far = kCloseFar;
  view.Upload(uniforms_);
  // With the scene's depths gone, held things can't sink into a nearby wall.
  glClear(GL_DEPTH_BUFFER_BIT);
  batches_.Clear();
  GatherModels({view, view, 100}, batches_);
  batches_.DrawSolid();
  SetSolid(false);
  batches_.DrawSeeThrough();
  // The signs left their letter sheet on unit 0.
  gl::Bind(sprites_, 0);
  quads_.DrawSoft(GatherSprites(view));
  SetSolid(true);
}

}  // namespace motti
