/*
 * Builds small solids through the kit and checks the triangles that come out. Closed skins and
 * outward faces are judged together by signed volume, flat faces by normal and area, and levels of
 * detail by triangle counts. The build functions capture nothing, so each converts to a plain
 * function pointer and can stand in a table.
 */
#include "platform/render/kit.h"

#include <gtest/gtest.h>

namespace motti {
namespace {

using Build = void (*)(const Kit&);

constexpr Colour kPaint = Colour::Hex(0x808080);

Mesh Built(Build build, Detail detail = Detail::kNear) {
  Mesh mesh;
  build(Kit(mesh, detail));
  return mesh;
}

// Negative for a solid that is inside out. Measured from far off, so that a hole in the skin spoils it too.
float VolumeOf(const Mesh& mesh) {
  constexpr Vec3 kOrigin{7, -5, 9};
  float volume = 0;
  // Each triangle spans a tetrahedron with the origin, of a sixth of the triple product. Over a
  // closed skin the parts outside cancel, leaving 6 for a box of 1 by 2 by 3.
  for (const Triangle& t : mesh.Triangles) volume += Dot(t.A - kOrigin, Cross(t.B - t.A, t.C - t.A)) / 6;
  return volume;
}

// An L of area 2 + 1 = 3 with an inward corner at (1, 1). The reversed copy below runs the other
// way round, and must still give a solid that faces outwards.
const Outline kCorner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const Outline kCornerBackwards(kCorner.rbegin(), kCorner.rend());

TEST(Kit, SolidsAreClosedAndFaceOutwardsHoweverTheyAreGiven) {
  const std::tuple<const char*, float, Build> cases[] = {
      {"box", 6,
       [](const Kit& kit) {
         kit.Box(kPaint, kUp, {1, 2, 3});
       }},
      {"pyramid", 2,
       [](const Kit& kit) {
         // A top of no size makes a pyramid, a third of the box: 6 / 3 = 2.
         kit.Box(kPaint, kUp, {1, 2, 3}, {.Top = {0, 0}});
       }},
      {"bevelled box", 6,
       [](const Kit& kit) {
         kit.Box(kPaint, kUp, {1, 2, 3}, {.Bevel = 0.02f});
       }},
      {"upright beam", 6,
       [](const Kit& kit) {
         kit.Beam(kPaint, kUp * 3.0f, kZero, {1, 2});
       }},
      {"rod", 2, [](const Kit& kit) { kit.Rod(kPaint, kZero, kRight, 1, {}, 4); }},
      {"pipe", 4,
       [](const Kit& kit) {
         // Four sides at radius 1 make a square with diagonals of 2, so of area 2; over a length
         // of 2 that is 4.
         kit.Pipe(kPaint, {kZero, kDown, kDown * 2.0f}, 1, 4);
       }},
      {"cone from its tip", 2,
       [](const Kit& kit) {
         kit.Lathe(kPaint, {{0, 3}, {1, 0}}, 4);
       }},
      {"ball", 4.18f, [](const Kit& kit) { kit.Ball(kPaint, kUp, 1, 64); }},
      {"concave side", 3, [](const Kit& kit) { kit.ExtrudeX(kPaint, kCorner, 0, 1); }},
      {"concave plan", 3, [](const Kit& kit) { kit.ExtrudeY(kPaint, kCornerBackwards, 0, 1); }},
      {"bevelled front", 3, [](const Kit& kit) { kit.ExtrudeZ(kPaint, kCorner, 1, 0, 0.01f); }},
      {"mirrored", 2,
       [](const Kit& kit) {
         kit.Mirrored().At(kRight, {10, 20, 30}).Box(kPaint, kZero, Vec3(1));
       }},
      {"negative scale", 2,
       [](const Kit& kit) {
         // One negative factor turns the triangles' winding round; unless that is made good, the
         // volume comes out as -2.
         kit.Scaled({-2, 1, 1}).Box(kPaint, kZero, Vec3(1));
       }},
      {"nested copies", 6, [](const Kit& kit) { kit.Around(3).Repeated(2, kUp).Box(kPaint, kRight, Vec3(1)); }},
  };
  // The tolerance leaves room for what bevels cut away and for the ball's flat facets; a true ball
  // has 4.189.
  for (const auto& [name, volume, build] : cases) EXPECT_NEAR(VolumeOf(Built(build)), volume, 0.02f) << name;
}

TEST(Kit, AConcaveFaceIsCoveredOnceAndLooksWhereItIsTold) {
  const Mesh mesh = Built([](const Kit& kit) {
    kit.Face(kPaint, {{2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}, {0, 0, 0}}, kDown);
  });
  float area = 0;
  for (const Triangle& t : mesh.Triangles) {
    EXPECT_EQ(t.Normal(), kDown);
    // Areas add up whatever their sign, so triangles that overlapped or filled the notch would
    // give more than 3.
    area += Length(Cross(t.B - t.A, t.C - t.A)) / 2;
  }
  EXPECT_FLOAT_EQ(area, 3);
}

TEST(Kit, OneFunctionGivesEveryLevelOfDetail) {
  const Model model("Tower", [](Kit& kit) {
    kit.Open().Rod(kPaint, kZero, kUp, 1, {}, 12);
    kit.Near().Box(kPaint, kUp * 2.0f, Vec3(1));
  });
  // The open rod has two triangles a side: 24 for 12 sides, then 16 and 8 as the sides fall to 8
  // and 4. The box adds its 12 only when near.
  EXPECT_EQ(model.MeshAt(Detail::kNear).Triangles.size(), 24 + 12);
  EXPECT_EQ(model.MeshAt(Detail::kMiddle).Triangles.size(), 16);
  EXPECT_EQ(model.MeshAt(Detail::kFar).Triangles.size(), 8);
  // The box's top, 2 + 0.5, lies above the rod's end at 1, so the bounds take in the near detail.
  EXPECT_FLOAT_EQ(model.GetBounds().High.y, 2.5f);
}

}  // namespace
}  // namespace motti
