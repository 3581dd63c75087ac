/*
 * Checks that models hold sound geometry, that animators store and report their parameters
 * exactly, and that the figures built from them move as the rules ask. The tests set animator
 * parameters, let the world run for some frames or seconds, and then read the positions and
 * rotations of the pieces. Tests on the fixture share its one man and camera setup, while the
 * animator tests and the horse's walk build worlds of their own. The limb test needs no world: it
 * compares Reach with a plain reference calculation.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "common/tags.h"
#include "content/figures/animals.h"
#include "content/figures/player_hands.h"
#include "content/figures/soldier.h"
#include "platform/animation/animator.h"
#include "platform/animation/motion.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

class Figures : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(world_.FaultCount(), 0); }

  Vec3 BootPosition() const { return man_.FindChild("SovietKhaki.Boot")->Position(); }

  // Members are built in the order they are declared and destroyed in reverse, so the world has to
  // come first: the objects below are made in it, and each later member uses an earlier one.
  World world_;
  Camera& camera_ = NewObject("Camera", {0, 1, -10}).Add<Camera>();
  // Turned by 70 degrees, so that his own forward matches no axis of the world and a pose that
  // points along an axis can't pass for one that points ahead.
  Object& man_ = NewObject("Man", kZero, {0, 70, 0});
  SoldierFigure figure_ = AddSoldierFigure(man_, outfits::Rifleman(Side::kSoviet));
  Animator& animator_ = *figure_.Movement;
};

TEST(Models, AllBuildSoundTrianglesAtEveryLevel) {
  for (const Model* model : Model::All()) {
    EXPECT_FALSE(model->MeshAt(Detail::kNear).Triangles.empty()) << model->Name();
    for (Detail detail : {Detail::kNear, Detail::kMiddle, Detail::kFar}) {
      // One NaN or infinity in a corner carries through the sum, so a single test covers all nine
      // numbers. A level without triangles passes here, which is why the near one is checked
      // above.
      const auto is_sound = [](const Triangle& t) { return IsFinite(t.A + t.B + t.C); };
      EXPECT_TRUE(std::ranges::all_of(model->MeshAt(detail).Triangles, is_sound)) << model->Name();
    }
  }
}

TEST_F(Figures, AWeaponPointsAheadInEveryPoseAndKeepsWhatCodeHasTurned) {
  for (const char* pose : {"BayonetCharge", "Aim", "AimCrouching"}) {
    // Poses are switched on and never off within the loop, so by the last pass all three are set
    // at once and the weapon must still point ahead.
    animator_.SetBool(pose, true);
    world_.RunFor(0.2f);
    EXPECT_LT(Distance(figure_.Weapon->Forward(), man_.Forward()), 0.001f) << pose;
  }
  // From here the weapon's direction belongs to the caller: neither dropping a pose nor a second
  // of animation may turn it back.
  figure_.Weapon->FaceAlong(kRight);
  animator_.SetBool("AimCrouching", false);
  world_.RunFor(1);
  EXPECT_LT(Distance(figure_.Weapon->Forward(), kRight), 0.001f);
  EXPECT_NEAR(figure_.Weapon->Position().y, figure_.Muzzle->Position().y, 0.02f);
}

TEST(Animators, ASlotReadsAndWritesWhatTheNameDoesAsParametersComeAndChange) {
  World world;
  Animator& animator = NewObject("a").Add<Animator>();
  Animator& other = NewObject("b").Add<Animator>();
  Animator::Slot slot;
  const auto read = [&](Animator& from) { return std::pair(from.GetFloat("Speed", slot), from.GetFloat("Speed")); };
  EXPECT_EQ(read(animator), std::pair(0.0f, 0.0f));
  animator.SetFloat("Aim", 1);
  // The slot was first used before any parameter existed, and "Aim" has since come first. The slot
  // must not take that one's 1 for "Speed".
  EXPECT_EQ(read(animator), std::pair(0.0f, 0.0f));
  animator.SetFloat("Speed", 2);
  // A name one letter short must stay a parameter of its own.
  animator.SetFloat("Sped", 4);
  EXPECT_EQ(read(animator), std::pair(2.0f, 2.0f));
  animator.SetFloat("Speed", 3);
  EXPECT_EQ(read(animator), std::pair(3.0f, 3.0f));
  // A slot that finds nothing places the parameter when it writes.
  Animator::Slot aim;
  other.SetFloat("Aim", 5, aim);
  other.SetFloat("Speed", 6);
  // "Speed" has been added since the slot was placed; the write must still land on "Aim", giving 7
  // and 6.
  other.SetFloat("Aim", 7, aim);
  EXPECT_EQ(std::pair(other.GetFloat("Aim"), other.GetFloat("Speed")), std::pair(7.0f, 6.0f));
  EXPECT_EQ(read(animator), std::pair(3.0f, 3.0f));
}

// A figure reads its orders a dozen at a time: a reading must tell of every value what the animator tells.
TEST(Animators, AReadingTellsWhatTheAnimatorTellsOfEveryValue) {
  World world;
  Animator& animator = NewObject("a").Add<Animator>();
  Animator::Slot slot;
  EXPECT_FALSE(Animator::Reading(animator).GetBool("Aim", slot));
  constexpr float kValues[] = {0.0f,
                               -0.0f,
                               1.0f,
                               -2.5f,
                               std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  for (const float value : kValues) {
    animator.SetFloat("Speed", 3);
    animator.SetFloat("Aim", value);
    // Taken anew after each pair of writes, so it is compared with the values the animator holds
    // now.
    const Animator::Reading read(animator);
    EXPECT_EQ(read.GetBool("Aim", slot), animator.GetBool("Aim")) << value;
    // Compared as bits, because NaN is unequal to itself and -0 equals 0 as floats.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.GetFloat("Aim", slot)), std::bit_cast<std::uint32_t>(value)) << value;
  }
}

TEST_F(Figures, AReloadRaisesItsEventsOnceEvenUnseen) {
  camera_.Disable();
  std::string events;
  animator_.Bind("MusketToLeftHand", [&] { events += "left "; });
  animator_.Bind("MusketToRightHand", [&] { events += "right "; });
  // A loaded musket must raise nothing, so whatever is recorded later comes from the reload.
  world_.RunFor(2);
  EXPECT_EQ(events, "");
  animator_.SetBool("MusketLoaded", false);
  world_.RunFor(6);
  EXPECT_EQ(events, "left right ");
}

// A carriage that has been reached is no longer eased towards, until another is wanted.
TEST_F(Figures, AManSettlesIntoEachCarriageAndLeavesItForTheNext) {
  const Object& held = *man_.FindChild("Held");
  world_.RunFor(3);
  const Quat port_arms = held.LocalRotation();
  animator_.SetBool("Aim", true);
  world_.RunFor(20);  // what eases towards a zero ends in the smallest floats
  const Quat aiming = held.LocalRotation();
  EXPECT_GT(AngleBetween(aiming, port_arms), 10.0f);
  world_.RunFor(1);
  // Equal to the bit, not merely close: easing that still ran would keep changing the last digits.
  EXPECT_EQ(held.LocalRotation(), aiming);

  animator_.SetBool("Aim", false);
  world_.RunFor(4);
  EXPECT_LT(AngleBetween(held.LocalRotation(), port_arms), 0.01f);
}

TEST_F(Figures, ASwitchedOffManFreezesButADeadOneGoesSlack) {
  animator_.SetFloat("WalkSpeed", 1.5f);
  const Vec3 standing = BootPosition();
  world_.RunFor(1);
  const Vec3 striding = BootPosition();
  EXPECT_GT(Distance(standing, striding), 0.05f);

  animator_.Disable();
  world_.RunFor(0.3f);
  EXPECT_EQ(BootPosition(), striding);

  animator_.Enable();
  // The tag is what sets this Disable apart from the one above, so it has to come first. No frame
  // runs before the boot is read, so he goes slack within these calls.
  man_.SetTag(tags::kCorpse);
  animator_.Disable();
  EXPECT_NE(BootPosition(), striding);

  man_.SetAngles({0, 0, 90});
  man_.Turn({0, 20, 0});
  world_.RunFor(1);
  EXPECT_GT(std::abs(figure_.Armature->Forward().y), 0.99f) << "he lies on his side";
}

// A bay horse walks ahead for two seconds, out of sight for the first `unseen` frames. Gives the pose of each of its
// pieces at the end, and whether its legs stood still while no camera saw them.
std::pair<std::vector<std::pair<Vec3, Quat>>, bool> WalkAHorse(int unseen) {
  World world;
  Camera& camera = NewObject("Camera", {0, 1, -10}).Add<Camera>();
  Object& horse = NewObject("Horse");
  const AnimalFigure figure = AddAnimalFigure(horse, Animal::kBayHorse);
  figure.Movement->SetFloat("Speed", 1);
  const Object& leg = *figure.Armature->FindChild("BayHorse.UpperLeg");
  const Quat resting = leg.LocalRotation();
  bool held = true;
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    // Set before Advance, so that the switch already counts for this frame.
    camera.SetEnabled(frame >= unseen);
    horse.Move(kForward * (2.0f / kFramesPerSecond));
    world.Advance();
    // Checked only while unseen; with `unseen` at 0 it stays true and says nothing.
    if (frame < unseen) held = held && leg.LocalRotation() == resting;
  }
  std::vector<std::pair<Vec3, Quat>> pieces;
  for (const Ref<ModelView>& view : horse.GetAllInChildren<ModelView>()) {
    pieces.emplace_back(view->Self().LocalPosition(), view->Self().LocalRotation());
  }
  EXPECT_EQ(world.FaultCount(), 0);
  return {pieces, held};
}

// A limb's reach is worked out in the lanes of registers, which must give what glm's operations one element at a time
// give, to the bit: for targets near and far, beyond reach and on the root itself, and bends along the reach, where
// the hinge is found another way.
TEST(Limbs, AReachIsGlmsElementByElementToTheBit) {
  const auto by_elements = [](Vec3 root, Vec3 target, float upper, float lower, Vec3 bend) {
    const float wanted = glm::length(root - target);
    // A target on the root has no direction, and dividing by its zero length would give NaN, so
    // the limb hangs straight down.
    const Vec3 along = wanted > 0 ? (target - root) / wanted : kDown;
    // With bones of 0.5 and 0.3, a target 2 away is reached for at 0.8, and one 0.1 away at 0.21,
    // which keeps the divisor below above zero.
    const float span = Clamp(wanted, std::abs(upper - lower) + 0.01f, upper + lower);
    Vec3 hinge = Normalised(glm::cross(bend, along));
    // A bend along the reach, or none, leaves the cross product without a direction, so any hinge
    // square to the reach has to do.
    if (hinge == kZero) hinge = Facing(along) * kRight;
    // The law of cosines gives how far along the reach the joint lies. Bones of 0.5 and 0.3 at a
    // span of 0.8 give 0.5: the limb is straight and the joint has no sideways offset.
    const float to_joint = (span * span + upper * upper - lower * lower) / (2 * span);
    const Vec3 joint = root + along * to_joint +
                       glm::cross(along, hinge) * std::sqrt(std::max(0.0f, upper * upper - Squared(to_joint)));
    const Vec3 end = root + along * span;
    const auto hang = [&](Vec3 up) { return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up))); };
    return Limb{hang((root - joint) / upper), joint, hang((joint - end) / lower), end};
  };
  const auto bits = [](const Limb& limb) {
    const auto& [upper, joint, lower, end] = limb;
    return std::bit_cast<std::array<std::uint32_t, 14>>(std::array{upper.x, upper.y, upper.z, upper.w, joint.x, joint.y,
                                                                   joint.z, lower.x, lower.y, lower.z, lower.w, end.x,
                                                                   end.y, end.z});
  };
  // A fixed seed gives the same cases each run, so the index printed on failure finds the same
  // limb again.
  std::mt19937 chance(37);
  std::uniform_real_distribution<float> spread(-1, 1);
  const auto point = [&](float scale) { return Vec3(spread(chance), spread(chance), spread(chance)) * scale; };
  for (int i = 0; i < 50000; ++i) {
    const Vec3 root = point(i % 9 == 0 ? 500.0f : 1.0f);
    const float upper = 0.2f + std::abs(spread(chance));
    const float lower = 0.2f + std::abs(spread(chance));
    Vec3 target = root + point(i % 5 == 0 ? 4.0f : upper + lower);
    // Has to come before the bend is chosen, since a bend along the reach is made from the final
    // target.
    if (i % 97 == 0) target = root;
    Vec3 bend = point(1);
    if (i % 13 == 0) bend = (target - root) * (i % 2 == 0 ? 3.0f : -0.5f);
    // Last, so that it wins where the rules overlap: case 377 is a multiple of both 13 and 29 and
    // gets no bend.
    if (i % 29 == 0) bend = kZero;
    ASSERT_EQ(bits(Reach(root, target, upper, lower, bend)), bits(by_elements(root, target, upper, lower, bend))) << i;
  }
}

TEST(AnimalFigures, LegsThatNoCameraSeesWaitAndComeIntoViewWhereTheyWouldHaveBeen) {
  const auto [always_seen, _] = WalkAHorse(0);
  // Out of sight for the first half of the walk, then seen for a whole second before the poses are
  // compared.
  const auto [seen_late, held] = WalkAHorse(kFramesPerSecond);
  EXPECT_TRUE(held);
  ASSERT_EQ(always_seen.size(), seen_late.size());
  for (size_t i = 0; i < always_seen.size(); ++i) {
    EXPECT_EQ(always_seen[i], seen_late[i]) << i;
  }
}

TEST_F(Figures, ThePlayersSightsComeToTheMiddleOfTheView) {
  const PlayerHands hands = AddPlayerHands(camera_.Self(), Side::kFinnish);
  hands.Dp27->Show();
  hands.RifleMovement->SetBool("Aiming", true);
  world_.RunFor(1);
  // The muzzle is taken into the camera's space and raised by the height of the sight. Depth is
  // dropped afterwards, so only the offset sideways and up or down has to stay within 0.002.
  const Vec3 front_sight = camera_.Self().ToLocal(hands.RifleMuzzle->Position()) + kUp * weapons::kDp27.Sight;
  EXPECT_LT(Length({front_sight.x, front_sight.y, 0}), 0.002f);
}

}  // namespace
}  // namespace motti
