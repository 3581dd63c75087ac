/*
 * Builds an exhibit in a short-lived world, draws it off screen and copies the picture into the
 * next place of a 4 by 4 sheet. The sixteenth picture writes the sheet as a PNG; a sheet with
 * fewer is written only by Finish or BeginSeries, so Finish has to follow the last picture.
 * BeginSeries comes before a series' first picture, since the file is named after it.
 */
#include "studio.h"

#include <algorithm>

#include "content/models/palette.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/kit.h"
#include "platform/render/lamp.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"

namespace motti::gallery {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 340;
constexpr int kRows = 4;
constexpr int kPixelBytes = 4;
constexpr float kLensAngle = 22;
constexpr float kStageRadius = 2;  // every exhibit is scaled to this

Mesh MeshOf(const Exhibit& exhibit, Detail detail) {
  Mesh mesh;
  exhibit.Build(Kit(mesh, detail), detail);
  return mesh;
}

// How far back a camera must stand to have all of the mesh in its picture.
float DistanceToFit(const Mesh& mesh, Vec3 centre, Quat view) {
  // A corner lies distance + seen.z in front of the camera, and fits when its height is at most
  // slope times that. The 0.86 leaves a margin. With the slope of 0.167, a corner 1 up and 0.5
  // nearer than the centre needs 1 / 0.167 + 0.5, about 6.5.
  const float slope = std::tan(Radians(kLensAngle / 2)) * 0.86f;
  float distance = 0;
  for (const Triangle& triangle : mesh.Triangles) {
    for (Vec3 corner : {triangle.A, triangle.B, triangle.C}) {
      const Vec3 seen = Rotate(Inverse(view), corner - centre);
      distance = std::max(distance, std::max(std::abs(seen.x) * kHeight / kWidth, std::abs(seen.y)) / slope - seen.z);
    }
  }
  return distance;
}

void AddCaption(Camera& camera, const std::string& text) {
  // Half the picture's height at distance 1, where the sign hangs, so FieldOfView must be set
  // before this.
  const float half_height = std::tan(Radians(camera.FieldOfView / 2));
  Sign& sign = camera.Self().AddChild("Caption", {0, half_height * 0.92f, 1}).Add<Sign>(text);
  sign.LineHeight = half_height * 0.13f;
}

}  // namespace

void Studio::Photograph(const Exhibit& exhibit, const Shot& shot) {
  // Measured at kNear whatever the shot's level, so that all levels of an exhibit share one scale
  // and framing.
  const Mesh near = MeshOf(exhibit, Detail::kNear);
  const Bounds bounds = near.Measure();
  const float scale = shot.FirstPerson ? 1 : kStageRadius / std::max(bounds.Radius(), 0.001f);
  const Model& model = models_.emplace_back("", [&](Kit& kit) {
    exhibit.Build(kit.Scaled(scale), shot.Level);
    const float floor = shot.FirstPerson ? -1.65f : bounds.Low.y * scale - 0.002f;
    kit.Grain(0).At({0, floor, 0}, {-90, 0, 0}).Disc(palette::kSnow.Shaded(0.8f), kZero, 40);
  });

  World world;
  NewObject("Exhibit").Add<ModelView>(model).CastsShadow = false;
  NewObject("Sun", kZero, {32, shot.FirstPerson ? 50 : shot.Heading + 220, 0}).Add<Lamp>(LampKind::kSun);
  Camera& camera = NewObject("Camera").Add<Camera>();
  camera.Behind = Backdrop::kPlain;
  camera.Background = palette::kSkyBlue.Shaded(0.7f);
  if (!shot.FirstPerson) {
    const Quat view = FromAngles(shot.Pitch, shot.Heading + 180, 0);
    const float distance = DistanceToFit(near, bounds.Centre(), view);
    // Distance and centre are in the exhibit's own units, so the whole position is scaled as the
    // model was.
    camera.Self().SetPose((bounds.Centre() - Rotate(view, kForward) * distance) * scale, view);
    camera.FieldOfView = kLensAngle;
    camera.NearClip = 0.5f;
  }
  AddCaption(camera, fmt::format("{}  ({})", shot.Caption, MeshOf(exhibit, shot.Level).Triangles.size()));
  world.Advance();
  renderer_.Draw(kWidth, kHeight);
  Paste(renderer_.Read());
}

void Studio::Paste(const Picture& picture) {
  const int row = pasted_ / kColumns;
  sheet_.Width = kWidth * kColumns;
  sheet_.Height = kHeight * (row + 1);
  sheet_.Pixels.resize(sheet_.Width * sheet_.Height * kPixelBytes);
  for (int y = 0; y < kHeight; ++y) {
    // The sixth picture has pasted_ 5, so row 1 and column 1: it starts at pixel 340 * 1920 + 480.
    const int at = (row * kHeight + y) * sheet_.Width + pasted_ % kColumns * kWidth;
    std::copy_n(&picture.Pixels[y * kWidth * kPixelBytes], kWidth * kPixelBytes, &sheet_.Pixels[at * kPixelBytes]);
  }
  if (++pasted_ == kColumns * kRows) Finish();
}

void Studio::BeginSeries(std::string series) {
  // Must precede the new name, or the leftover pictures would be written under it.
  Finish();
  series_ = std::move(series);
  sheet_number_ = 0;
}

void Studio::Finish() {
  if (pasted_ == 0) return;
  const std::string path = fmt::format("{}/{}-{}.png", folder_, series_, ++sheet_number_);
  sheet_.WritePng(path);
  fmt::print("{}\n", path);
  sheet_ = {};
  pasted_ = 0;
  ++sheets_written_;
}

}  // namespace motti::gallery
