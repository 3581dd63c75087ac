/*
 * Draws what casts shadows into one square sheet, seen straight from above at Low and along the
 * sunlight otherwise, and gives the view the matrix that finds a place on that sheet. Begin does
 * the shared part: it places the box, uploads its uniforms, and binds and clears the frame. The
 * caller then adds either blob quads or model depths, and the eye's own uniforms have to be
 * uploaded again afterwards.
 */
#include "platform/render/internal/shadows.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/internal/sprite_sheet.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

constexpr float kHalfDepth = 400;
constexpr float kLowestSun = 0.3f;  // lower suns cast no longer blobs
constexpr float kSmallestCaster = 0.25f;

// The first terrain that covers the point wins. With none, the point counts as standing on the
// ground.
float GroundUnder(Vec3 point, std::span<const Terrain* const> terrains) {
  for (const Terrain* terrain : terrains) {
    if (terrain->Covers(point.x, point.z)) return terrain->SurfaceAt(point.x, point.z).Height;
  }
  return point.y;
}

// One blob under the thing, and one drawn out along the way that the sun throws it.
void AddBlobs(const Caster& caster, float ground, Vec3 thrown, std::vector<Quad>& blobs) {
  const Vec3 half = caster.Box.Size() * caster.At.Scale / 2.0f;
  // This measures half the diagonal: a cube with sides of 0.2 comes to 0.17 and is skipped, one of
  // 0.3 comes to 0.26 and casts.
  if (Length(half) < kSmallestCaster) return;
  const Vec3 centre = caster.At.ToWorld(caster.Box.Centre());
  const Vec3 x = Rotate(caster.At.Rotation, kRight * half.x);
  const Vec3 y = Rotate(caster.At.Rotation, kUp * half.y);
  const Vec3 z = Rotate(caster.At.Rotation, kForward * half.z);
  // Half the extent along a direction of the ellipsoid that fits the box. A cube with half sides
  // of 1 gives 1 even when turned by 45 degrees, where its edge would reach 1.41, so blobs don't
  // swell as things turn.
  const auto reach = [&](Vec3 way) { return Length({Dot(x, way), Dot(y, way), Dot(z, way)}); };
  const float rise = reach(kUp);
  // `thrown` is the shift per unit of height: with a length of 1.5, a centre 2 above the ground
  // has its blob 3 away.
  const Vec3 middle = centre + thrown * std::max(centre.y - ground, 0.0f);
  // Under a sun straight overhead `thrown` has no direction to normalise, so forward stands in.
  const Vec3 along = Length(thrown) > 0.01f ? Normalised(thrown) : kForward;
  const Vec3 across = Cross(kUp, along);
  const float length = reach(along) + rise * Length(thrown);
  if (caster.Tapers) {
    blobs.push_back(
        Quad::Around(middle, across * reach(across) * 1.3f, along * length * 1.1f, AreaOf(Sprite::kFlame), Vec4(1)));
    return;
  }
  blobs.push_back(Quad::Around(middle, across * (reach(across) * 1.5f + 0.2f), along * length * 1.25f,
                               AreaOf(Sprite::kFlake), Vec4(1)));
  // The blob underneath is left out once the lowest part is more than 1 above the ground.
  if (centre.y - rise - ground > 1) return;
  blobs.push_back(Quad::Around(centre, Level(x) * 1.7f, Level(z) * 1.7f, AreaOf(Sprite::kFlake), Vec4(0.9f)));
}

}  // namespace

Shadows::Shadows(QualityLevel level)
    : size_(level == QualityLevel::kLow      ? 640
            : level == QualityLevel::kMedium ? 1536
                                             : 3072) {
  const bool blobs = level == QualityLevel::kLow;
  gl::SetSampling(sheet_, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, blobs ? GL_RGBA8 : GL_DEPTH_COMPONENT16, size_, size_);
  // With comparison on, a lookup tests a depth against the sheet and returns how far it passes,
  // not the stored depth.
  if (!blobs) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, blobs ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sheet_, 0);
}

View Shadows::Begin(View& view, Quat rotation, float half_width, const gl::Buffer& uniforms) {
  // It moves by whole texels, or the shadows' edges would crawl.
  const float texel = half_width * 2 / size_;
  // The middle lies ahead of the eye, so little of the sheet is spent behind it: with a half width
  // of 64 it is 48 ahead. Rounding is done in the box's own axes, where texels line up, and the
  // result is then turned back. At Low a texel is 128 / 640 = 0.2 wide.
  const Vec3 wanted = Rotate(Inverse(rotation), view.Eye + view.Forward * (half_width * 0.75f));
  View from_sun =
      View::OfBox(Rotate(rotation, glm::round(wanted / texel) * texel), rotation, {half_width, half_width, kHalfDepth});
  from_sun.Layers = view.Layers;
  from_sun.Upload(uniforms);
  // Clip space runs from -1 to 1 and a texture from 0 to 1, hence the half scale and half shift.
  // The shaders' positions are relative to the eye, so the last step moves them to be relative to
  // the box's view.
  const Mat4 to_texture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  view.ToShadow = glm::translate(to_texture * from_sun.Projection(), view.Eye - from_sun.Eye);

  glBindFramebuffer(GL_FRAMEBUFFER, frame_);
  glViewport(0, 0, size_, size_);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return from_sun;
}

void Shadows::CastBlobs(View& view, const QuadDrawer& drawer, const gl::Buffer& uniforms) {
  const View plan = Begin(view, FromAngles(90, 0, 0), 64, uniforms);
  const std::vector<const Terrain*> terrains = TerrainsIn(view);
  // A sun direction of (0.8, 0.6, 0) throws 1.33 per unit of height. At a height of 0.1 the
  // divisor is held at 0.3, for about 3.3 instead of 10.
  const Vec3 thrown = -Level(view.Light.ToSun) / std::max(view.Light.ToSun.y, kLowestSun);
  std::vector<Quad> blobs;
  for (const Caster& caster : GatherCasters(plan)) {
    AddBlobs(caster, GroundUnder(caster.At.Position, terrains), thrown, blobs);
  }
  // The Low frame has no depth attachment, so overlapping blobs blend and none hides another.
  glEnable(GL_BLEND);
  drawer.DrawSoft(blobs);
  glDisable(GL_BLEND);
}

void Shadows::CastMap(View& view, MeshBatches& batches, float fineness, const gl::Buffer& uniforms) {
  const View from_sun = Begin(view, Facing(-view.Light.ToSun), view.ByQuality(0, 70, 110), uniforms);
  // Trees that are too far for a mesh are collected and then dropped, so they cast nothing.
  std::vector<FarTree> too_far;
  batches.Clear();
  GatherModels({view, from_sun, fineness}, batches);
  GatherTrees({view, from_sun, fineness}, batches, too_far);
  // Pushing the depths slightly away keeps lit surfaces from shading themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3);
  batches.DrawDepths();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace motti
