/*
 * Builds the balloon from a basket, an envelope and a cable, with its origin at the basket floor.
 * BalloonControl sits on the root and holds the flight state; the cable's own component reads it
 * from there and stretches the cable to the start location while the balloon flies.
 */
#include "content/aircraft/balloon.h"

#include "content/models/palette.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"
#include "vehicles/aircraft/balloon_control.h"

namespace motti {
namespace {

using namespace palette;

constexpr float kBasketHalf = 0.75f;
constexpr float kRim = 1;
// Height of the bag's long axis above the basket floor. The bag is 3.2 in radius at its widest, so
// its belly hangs at about 6.8.
constexpr float kEnvelopeHeight = 10;

const Model kEnvelope("BalloonEnvelope", [](Kit& kit) {
  constexpr Colour kSilk = kCanvas.MixedWith(kWhitewash, 0.5f);
  const Kit bag = kit.At(kUp * kEnvelopeHeight);
  bag.LatheZ(kSilk, {{0, -9}, {1.3f, -7.5f}, {2.6f, -3.5f}, {3.2f, 0.5f}, {3, 3.5f}, {2, 5.8f}, {0, 7}}, 14);
  // The half turn points the first of the three tail fins straight down; the others stand 120
  // degrees to either side.
  bag.Turned({0, 0, 180}).Around(3, kForward).Ball(kCanvas, {0, 2.3f, -6.6f}, {0.6f, 1.7f, 2.4f});
  bag.NotFar().Open().LatheZ(kCanvas, {{3.19f, 0.1f}, {3.25f, 0.5f}, {3.22f, 0.9f}}, 14);
  // The ropes start from the ends of the basket's crossbar at height 3, so a change there must be
  // made in both models.
  for (const float z : {-3.5f, 0.5f, 3.5f}) {
    kit.NotFar().Mirrored().Rod(kRope, {kBasketHalf, 3, 0}, {2.4f, kEnvelopeHeight - 1.2f, z}, 0.02f, {}, 3);
  }
});

const Model kBasket("BalloonBasket", [](Kit& kit) {
  kit.Box(kDarkWood, kUp * 0.03f, {2 * kBasketHalf, 0.06f, 2 * kBasketHalf});
  const Kit sides = kit.Around(4);
  sides.Box(kStraw, {0, kRim / 2, kBasketHalf}, {2 * kBasketHalf, kRim, 0.05f});
  sides.NotFar().Rod(kLeather, {-kBasketHalf, kRim, kBasketHalf}, {kBasketHalf, kRim, kBasketHalf}, 0.05f, {}, 6);
  sides.Near().Repeated(3, kUp * 0.25f).Box(kLog, {0, 0.25f, kBasketHalf}, {2 * kBasketHalf, 0.03f, 0.07f});
  sides.Near().Ball(kCanvas, {0.35f, 0.55f, kBasketHalf + 0.14f}, {0.14f, 0.22f, 0.12f}, 6);
  const Kit corners = kit.NotFar().Mirrored().Mirrored(kForward);
  corners.Rod(kRope, {kBasketHalf, kRim, kBasketHalf}, {kBasketHalf, 3, 0}, 0.012f, {}, 4);
  kit.NotFar().Rod(kLog, {-kBasketHalf, 3, 0}, {kBasketHalf, 3, 0}, 0.04f, {}, 5);
});

// One unit long, so that its z scale is its length in metres.
const Model kCable("BalloonCable", [](Kit& kit) { kit.Rod(kIron, kZero, kForward, 0.03f, {}, 4); });

// The cable from the basket down to the moorings.
class Tether final : public Component {
  // Needs a BalloonControl among its parents. While the balloon is not flying the cable keeps its
  // last length; the floor of 0.01 keeps the scale from reaching zero at the start location.
  void Frame() override {
    const BalloonControl& balloon = *Self().GetInParents<BalloonControl>();
    if (!balloon.FlyBalloon) return;
    Self().Face(balloon.StartLocation);
    Self().SetLocalScale({1, 1, std::max(Distance(Position(), balloon.StartLocation), 0.01f)});
  }
};

}  // namespace

const Template templates::kBalloon("Balloon", [](Object& root) {
  root.Add<BalloonControl>();
  root.Add<ModelView>(kBasket);
  root.Add<ModelView>(kEnvelope);
  Object& cable = root.AddChild("Cable");
  cable.SetLocalScale({1, 1, 0.01f});
  cable.Add<ModelView>(kCable).CastsShadow = false;
  cable.Add<Tether>();
});

}  // namespace motti
