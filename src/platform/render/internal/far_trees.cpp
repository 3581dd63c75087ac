/*
 * Renders each tree model once into a small texture and afterwards draws far trees as upright
 * quads that carry it. Prepare fills the map of portraits, keyed by model, and Draw looks them up
 * there, so Prepare must have met a model before a tree with that look is drawn. Draw collects the
 * quads by portrait, which lets each sheet be bound once for all its trees.
 */
#include "platform/render/internal/far_trees.h"

#include "platform/render/model.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 128;

void Photograph(const Model& model, Vec2 half_size, const gl::Texture& sheet, MeshBatches& batches,
                const gl::Buffer& uniforms) {
  gl::SetSampling(sheet, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
  // Four levels, from 64 by 128 down to 8 by 16, which glGenerateMipmap fills at the end.
  glTexStorage2D(GL_TEXTURE_2D, 4, GL_RGBA8, kWidth, kHeight);
  const gl::Framebuffer frame;
  const gl::Renderbuffer depths;
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet, 0);
  gl::Attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, kWidth, kHeight);
  glViewport(0, 0, kWidth, kHeight);
  // Alpha 0 marks what the model leaves uncovered, so that the cut-out drawing can drop it.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  View view = View::OfBox(kUp * half_size.y, kUnturned, {half_size, half_size.x * 2});
  view.Light = {.ToSun = Normalised({-0.5f, 0.6f, -0.6f}), .Sun = Vec3(0.4f), .Ambient = Vec3(0.75f)};
  view.Upload(uniforms);
  batches.Clear();
  batches.Add(model.MeshAt(Detail::kMiddle), {});
  batches.DrawSolid();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void FarTrees::Prepare(MeshBatches& batches, const gl::Buffer& uniforms) {
  for (const Terrain* terrain : TerrainsIn(View())) {
    for (const TreeKind* kind : terrain->TreeKinds()) {
      // Kinds that share a model share its portrait.
      if (!kind || !kind->Look || portraits_.contains(kind->Look)) continue;
      const Bounds& bounds = kind->Look->GetBounds();
      Portrait& portrait = portraits_[kind->Look];
      // The wider side counts for both, which keeps the trunk in the middle: bounds from -2 to 3
      // give a half width of 3. The height is taken from the ground at 0.
      portrait.HalfSize = {std::max(-bounds.Low.x, bounds.High.x), bounds.High.y / 2};
      Photograph(*kind->Look, portrait.HalfSize, portrait.Sheet, batches, uniforms);
    }
  }
}

void FarTrees::Draw(const View& view, std::span<const FarTree> trees, const QuadDrawer& drawer) {
  for (const FarTree& tree : trees) {
    Portrait& portrait = portraits_.at(tree.Look);
    const Vec3 to_eye = Normalised(view.Eye - tree.Foot);
    const Vec3 right = Normalised(Cross(to_eye, kUp));
    const Vec2 half_size = portrait.HalfSize * tree.Scale;
    // Seen from above, it leans back so as not to thin to a line.
    const Vec3 up = (kUp - Normalised(Level(to_eye)) * (0.6f * Squared(to_eye.y))) * half_size.y;
    // The sun's share runs from 0.02, looking towards the sun at the shaded side, to 0.58 with the
    // sun behind the eye.
    const Vec3 light = view.Light.Brightness(0.3f + 0.28f * Dot(to_eye, view.Light.ToSun));
    portrait.Quads.push_back(
        Quad::Around(tree.Foot + up, right * half_size.x, up, {0, 0, 1, 1}, {light * Rgb(tree.Tint), 1}));
  }
  for (auto& [model, portrait] : portraits_) {
    gl::Bind(portrait.Sheet, 0);
    drawer.DrawCutOut(portrait.Quads);
    // Emptied for the next call, since Draw only appends.
    portrait.Quads.clear();
  }
}

}  // namespace motti
