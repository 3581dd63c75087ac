/*
 * Shapes the still models of the waterfront from primitives added to a Kit in each model's lambda.
 * Calls such as At, NotFar and Capped give back another Kit, so a setting holds only for the
 * shapes chained from it, or from a Kit that is kept, as edge, lamp and tower are. Heights count
 * from the waterline, so a negative y lies under water. Only kPierSize ties a shape here to code
 * elsewhere: the dock's collider, crane and spawn point are laid out from it.
 */
#include "content/naval/harbour_models.h"

#include "content/models/palette.h"
#include "platform/render/kit.h"

namespace motti::models {

using namespace palette;

const Model kPier("Pier", [](Kit& kit) {
  const Vec3 size = kPierSize;
  // The pitch follows from the count, so the planks span the whole pier at each detail: 62 m over
  // 70 planks is 0.89 m apiece, over 14 it is 4.4 m. Their tops lie at size.y, level with the
  // dock's collider.
  const int planks = kit.ByDetail(70, 14, 1);
  const float pitch = size.z / static_cast<float>(planks);
  kit.Grain(0.09f)
      .Repeated(planks, kForward * pitch)
      .Box(kOldWood.Shaded(1.25f), {0, size.y - 0.1f, pitch / 2}, {size.x, 0.2f, pitch - 0.03f});
  const Kit edge = kit.NotFar().Mirrored();
  edge.Capped(kSnow).Box(kDarkWood, {size.x / 2 - 0.15f, size.y - 0.2f, size.z / 2}, {0.4f, 0.5f, size.z});
  // Eleven posts from z = 1 at steps of 6.05 end at 61.5, just short of the head at 62.
  edge.Repeated(11, kForward * 6.05f)
      .Capped(kSnow)
      .Rod(kBark, {size.x / 2, -3, 1}, {size.x / 2, size.y + 0.55f, 1}, 0.22f, {}, 6);
  const Kit lamp = kit.NotFar().At({size.x / 2 - 0.3f, size.y, size.z - 0.6f});
  lamp.Rod(kIron, kZero, kUp * 3.4f, 0.06f, {}, 5);
  lamp.Glowing().Box(kLampLight, kUp * 3.55f, Vec3(0.3f));
});

const Model kDockCrane("DockCrane", [](Kit& kit) {
  const Vec3 head{0, 7.5f, 0};
  const Vec3 tip{0, 9, 6.5f};
  kit.Around(3).Beam(kRust, {0, 0, -2}, head, {0.25f, 0.25f});
  kit.Beam(kRust, {0, 1.2f, 0}, tip, {0.3f, 0.4f}, Vec2{0.16f, 0.16f});
  kit.Capped(kSnow).Box(kRedOchre, {0, 0.9f, 0}, {1.5f, 1.8f, 1.6f});
  kit.NotFar().Pipe(kTar, {head, tip, tip + kDown * 4.0f}, 0.03f, 3);
  // The rope ends 4 m below the tip. A 1 m crate centred 4.5 m below has its top just there, so
  // the two must move together.
  kit.NotFar().Capped(kSnow).Box(kPlank, tip + kDown * 4.5f, Vec3(1));
});

const Model kHarbourLight("HarbourLight", [](Kit& kit) {
  kit.Grain(0.1f).Capped(kSnow, 25).Lathe(kStone, {{8.5f, -7}, {6, 0.3f}, {5, 1.4f}, {0, 1.5f}}, 9);
  const Kit tower = kit.At({-1.5f, 1.4f, 0});
  for (int storey = 0; storey < 3; ++storey) {
    const float low = 3 * static_cast<float>(storey);
    // Each storey starts at the radius where the last one ended, since 3 m at 0.07 a metre is
    // 0.21: 1.9 to 1.69, then 1.48, then 1.27.
    tower.Open().Rod(storey == 1 ? kRedOchre : kWhite, kUp * low, kUp * (low + 3), 1.9f - low * 0.07f,
                     1.69f - low * 0.07f, 8);
  }
  tower.Capped(kSnow).Rod(kIron, kUp * 9.0f, kUp * 9.25f, 1.9f);
  tower.Glowing().Open().Rod(kLampLight, kUp * 9.25f, kUp * 10.6f, 0.9f);
  tower.Rod(kCopperGreen, kUp * 10.6f, kUp * 11.9f, 1.35f, 0);
  tower.NotFar().Box(kDarkWood, {0, 1, -1.75f}, {0.9f, 2, 0.2f});
});

const Model kBlockadeFlag("BlockadeFlag", [](Kit& kit) {
  for (int fold = 0; fold < 4; ++fold) {
    // The sign of x flips with each fold, so a sheet's far edge is the next one's near edge and
    // the cloth has no gaps.
    const float z = -0.6f * static_cast<float>(fold);
    const float x = fold % 2 == 0 ? 0.1f : -0.1f;
    kit.Sheet(kYellow, {{-x, 0, z}, {x, 0, z - 0.6f}, {x, -1.5f, z - 0.6f}, {-x, -1.5f, z}});
  }
});

const Model kChannelBuoy("ChannelBuoy", [](Kit& kit) {
  kit.Lathe(kSovietRed, {{0.5f, -0.5f}, {0.8f, 0.2f}, {0.2f, 1.3f}, {0, 1.3f}}, 7);
  kit.NotFar().Rod(kWhite, kUp * 1.3f, kUp * 2.6f, 0.06f, {}, 4);
  kit.NotFar().Ball(kYellow, kUp * 2.7f, 0.25f, 5);
});

const Model kSeaMine("SeaMine", [](Kit& kit) {
  kit.Ball(kGunMetal, kUp * 0.1f, 0.62f, 10);
  kit.NotFar().Rod(kRust, kUp * 0.08f, kUp * 0.16f, 0.66f, {}, 10);
  // The horns start about 0.57 m from the ball's centre, inside its radius of 0.62, so no gap
  // shows at their roots.
  kit.NotFar().Around(5).Rod(kBrass, {0.38f, 0.52f, 0}, {0.58f, 0.78f, 0}, 0.05f, {}, 5);
  kit.NotFar().Rod(kSovietRed, kUp * 0.7f, kUp, 0.06f, {}, 5);
});

const Model kFloatingTimber("FloatingTimber", [](Kit& kit) {
  for (int log = 0; log < 6; ++log) {
    const Kit place = kit.At({static_cast<float>(log) * 0.7f - 1.8f, 0.1f, Wobble(log)}, {0, Wobble(log + 9) * 9, 0});
    place.Rod(log % 2 == 0 ? kPlank : kLog, kForward * -2.6f, kForward * 2.6f, 0.33f, {}, 6);
  }
  kit.At({0, 0.8f, 0}, {5, 30, 0}).Capped(kSnow).Box(kCutWood, kZero, {1.4f, 1, 1.1f});
});

const Model kFloatingScrap("FloatingScrap", [](Kit& kit) {
  kit.Around(5).At({1.8f, 0.15f, 0}, {12, 25, 0}).Rod(kRust, kForward * -0.6f, kForward * 0.6f, 0.42f, {}, 7);
  kit.At({0, 0.4f, 0}, {14, 20, 8}).Box(kSteel, kZero, {2.4f, 0.9f, 1.7f}, {.Bevel = 0.1f});
  kit.NotFar().Beam(kIron, {-1, 0.3f, -1}, {1.2f, 1.9f, 0.8f}, {0.2f, 0.25f});
});

const Model kIceFloes("IceFloes", [](Kit& kit) {
  for (int floe = 0; floe < 5; ++floe) {
    Outline plan;
    const float radius = 1.9f + Wobble(floe) * 1.1f;
    for (int corner = 0; corner < 6; ++corner) {
      const float angle = static_cast<float>(corner) * kPi / 3;
      // The offsets of 7 and 20 keep the arguments for place and outline apart from those for the
      // radius.
      plan.push_back(Vec2{std::cos(angle), std::sin(angle)} * radius * (1 + 0.3f * Wobble(floe * 6 + corner + 20)));
    }
    kit.At({static_cast<float>(floe - 2) * 6, 0, Wobble(floe + 7) * 4}).Capped(kSnow).ExtrudeY(kIce, plan, -0.4f, 0.2f);
  }
});

}  // namespace motti::models
