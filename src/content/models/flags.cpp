/*
 * Makes a pole and two cloths as models, and hangs a cloth on a standing pole as a child object.
 * The cloth carries a view that shows its side's model and an animator whose rig rewrites its turn
 * and scale from the clock, so the rig keeps no state between frames.
 */
#include "content/models/flags.h"

#include "content/models/markings.h"
#include "content/models/palette.h"
#include "platform/animation/animator.h"
#include "platform/animation/motion.h"
#include "platform/core/world.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

class FlagRig final : public Rig {
  void Advance(Animator& animator) override {
    Object& cloth = animator.Self();
    // Adding x puts flags in different places out of step.
    const float time = Now() + cloth.Position().x;
    cloth.SetLocalAngles({0, 60 + 14 * Wave(time * 0.23f) + 4 * Wave(time * 0.9f), 0});
    // The folds stand out along x and the cloth flies along z, so it shortens a little as they
    // deepen.
    cloth.SetLocalScale({1 + 0.6f * Wave(time * 1.3f), 1, 1 - 0.03f * Wave(time * 1.3f)});
  }
};

}  // namespace

namespace models {

const Model kFlagPole("FlagPole", [](Kit& kit) {
  using namespace palette;
  kit.Lathe(kBirchBark, {{0.08f, -0.5f}, {0.045f, kFlagPoleHeight}}, 6);
  kit.NotFar().Ball(kGold, {0, kFlagPoleHeight + 0.08f, 0}, 0.1f, 6);
  kit.NotFar().Grain(0.1f).Around(5).Ball(kStone, {0, 0.08f, 0.28f}, {0.24f, 0.22f, 0.24f}, 5);
});
const Model kFinnishFlag("FinnishFlag", [](Kit& kit) { FlagCloth(kit, Side::kFinnish, 2.4f); });
const Model kSovietFlag("SovietFlag", [](Kit& kit) { FlagCloth(kit, Side::kSoviet, 2.4f); });

}  // namespace models

Object& AddFlag(Object& pole, Side side) {
  Object& flag = pole.AddChild("Flag", {0, models::kFlagPoleHeight - 0.1f, 0});
  flag.Add<ModelView>(BySide(side, &models::kFinnishFlag, &models::kSovietFlag));
  flag.Add<Animator>(std::make_unique<FlagRig>());
  return flag;
}

}  // namespace motti
