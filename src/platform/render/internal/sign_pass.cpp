/*
 * Lays the text of each running sign out as quads, one per letter for the dark edge's four copies
 * and one for the face, with glyphs from an atlas of its own. All signs are laid before the atlas
 * is uploaded, because asking for a glyph can change it. The quads are then drawn in two lots:
 * those in the scene test depth, those on top ignore it.
 */
#include "platform/render/internal/sign_pass.h"

#include "platform/render/sign.h"

namespace motti {
namespace {

using ui::Atlas;
using ui::Fonts;

constexpr Typeface kType = Typeface::kBold;
constexpr float kSmallestLegible = 4;  // pixels

// Letters are cut in a few sizes, the nearest of which is stretched to fit.
int CutFor(float pixels) {
  // A cut may be stretched by up to a tenth: 23 pixels still use 22, 25 go to 30, and anything
  // above 48.4 takes 72.
  for (int cut : {12, 16, 22, 30, 44}) {
    if (pixels <= cut * 1.1f) return cut;
  }
  return 72;
}

}  // namespace

SignPass::SignPass() {
  gl::SetSampling(sheet_, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Atlas::kSize, Atlas::kSize);
  // The sheet has one channel. Reading it for the other three as well makes a texel white
  // multiplied by its coverage, which is what the soft shader and the blending expect.
  for (GLenum part : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, part, GL_RED);
  }
}

void SignPass::Lay(const Sign& sign, const View& view, std::vector<Quad>& quads) {
  const Pose pose = sign.Self().DrawPose();
  const float type_size = sign.LineHeight / Fonts::kLineHeight;
  // The height on screen: a size of 0.5 where half the view is 10 high, on 1080 pixels, gives 27
  // and so the 30 cut.
  const float pixels = type_size * pose.Scale.y / view.HalfHeightAt(pose.Position) * view.Pixels.y / 2;
  // This counts bytes, never fewer than the letters, so text beyond ASCII errs towards being
  // drawn.
  const float reach = type_size * pose.Scale.x * sign.GetText().size() / 2;
  if (pixels < kSmallestLegible || !view.Sees(pose.Position, reach)) return;

  const int cut = CutFor(pixels);
  // From here on the layout is in pixels of the cut, with y pointing down. These two vectors turn
  // it into world space.
  const Vec3 right = Rotate(pose.Rotation, kRight) * (pose.Scale.x * type_size / cut);
  const Vec3 down = Rotate(pose.Rotation, kDown) * (pose.Scale.y * type_size / cut);
  const std::u32string text = ui::DecodeUtf8(sign.GetText());
  const auto advance = [&](char32_t letter) { return atlas_.GetFonts().Advance(kType, letter) * cut; };
  const auto lay = [&](Vec2 shift, Colour colour) {
    // The first baseline, set so that the whole block is centred on the pose: two lines start a
    // full line height above the middle, less the ascent.
    Vec2 pen(0, (Fonts::kAscent - Fonts::kLineHeight * (std::ranges::count(text, U'\n') + 1) / 2) * cut);
    for (std::size_t first = 0; first < text.size(); pen.y += Fonts::kLineHeight * cut) {
      // On the last line `find` gives npos and `substr` stops at the end. An empty line lays
      // nothing but still moves the pen down.
      const std::u32string line = text.substr(first, text.find(U'\n', first) - first);
      first += line.size() + 1;
      pen.x = 0;
      for (char32_t letter : line) pen.x -= advance(letter) / 2;
      for (char32_t letter : line) {
        const auto [source, offset] = atlas_.Glyph(kType, letter, cut);
        const Vec2 half = source.Size() / 2.0f;
        const Vec2 centre = pen + offset + half + shift;
        const Vec4 area = Vec4(source.Min, source.Max) / static_cast<float>(Atlas::kSize);
        quads.push_back(Quad::Around(pose.Position + right * centre.x + down * centre.y, right * half.x, down * half.y,
                                     area, Vec4(Rgb(colour), 1) * colour.A));
        pen.x += advance(letter);
      }
    }
  };
  // A cut of 12 would give 0.42, too thin to show, so it gets 0.8; a cut of 72 gets 2.52. The dark
  // copies come first, so the tinted face covers them.
  const float edge = std::max(0.035f * cut, 0.8f);
  for (Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
    lay(side * edge, {0.03f, 0.04f, 0.06f, sign.Tint.A * 0.75f});
  lay({0, 0}, sign.Tint);
}

void SignPass::Draw(const View& view, const QuadDrawer& drawer) {
  // Emptying must wait for the start of a draw: quads already laid hold places in the atlas.
  if (atlas_.IsFull()) atlas_.Clear();
  std::vector<Quad> in_scene;
  std::vector<Quad> on_top;
  for (const Sign* sign : Sign::Running()) {
    if (view.Layers.Has(sign->Self().GetLayer())) Lay(*sign, view, sign->OnTop ? on_top : in_scene);
  }
  gl::Bind(sheet_, 0);
  // `version_` starts at -1 to force the first upload; afterwards unchanged letters cost nothing.
  if (std::exchange(version_, atlas_.Version()) != atlas_.Version()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Atlas::kSize, atlas_.UsedRows(), GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.Pixels().data());
  }
  drawer.DrawSoft(in_scene);
  glDisable(GL_DEPTH_TEST);
  drawer.DrawSoft(on_top);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace motti
