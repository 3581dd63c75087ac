/*
 * Builds horses and reindeer out of shared part functions and moves them by the ground that they
 * cover. Each part function draws on a Kit in the colours of a Coat, and a Breed keeps the results
 * as named models. AddAnimalFigure hangs the jointed pieces under an armature, sets a simple far
 * model beside it and hands both to the rig. In each frame Advance works out pace, stride and hoof
 * steps first, and Stand then turns them into a pose, so Stand has to come last.
 */
#include "content/figures/animals.h"

#include <array>

#include "content/figures/piece.h"
#include "content/models/palette.h"
#include "platform/animation/animator.h"
#include "platform/animation/motion.h"
#include "platform/core/world.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"

namespace motti {
namespace {

using namespace palette;

// Both are built to a horse's measures, and the reindeer is then scaled down.
constexpr float kReindeerScale = 0.72f;
constexpr float kJointedWithin = 90;
constexpr float kBodyHeight = 1.15f;
constexpr Vec3 kNeckRoot{0, 0.1f, 0.58f};
constexpr Vec3 kTailRoot{0, 0.2f, -0.84f};
// The two leg lengths add up to 1.06, while the fore roots stand 1.15 - 0.1 = 1.05 above the
// ground, so the legs are nearly straight at rest. Raising the body or shortening a leg by more
// than a centimetre or two puts the ground out of reach.
constexpr float kUpperLeg = 0.56f;
constexpr float kLowerLeg = 0.5f;
// Left fore, right fore, left hind, right hind.
constexpr std::array<Vec3, 4> kLegRoots{
    {{-0.17f, -0.1f, 0.52f}, {0.17f, -0.1f, 0.52f}, {-0.18f, -0.11f, -0.6f}, {0.18f, -0.11f, -0.6f}}};

struct Coat {
  Colour Hide;
  Colour Mane;
  Colour Legs;
  // Changes the build as well as the look: scale, neck, tail and ears, antlers, and whether there
  // is a saddle and bridle.
  bool Reindeer = false;
};

void Saddle(const Kit& kit) {
  kit.Open().Hull(kFinnishGreen, {{-0.3f, {0.65f, 0.46f}, 0.1f, 0.45f}, {0.3f, {0.65f, 0.48f}, 0.1f, 0.45f}});
  kit.ExtrudeX(kLeather,
               {{-0.27f, 0.28f}, {-0.3f, 0.45f}, {-0.14f, 0.35f}, {0.14f, 0.35f}, {0.25f, 0.44f}, {0.27f, 0.28f}},
               -0.16f, 0.16f);
  kit.Near().Mirrored().Box(kLeather, {0.31f, 0.05f, 0.08f}, {0.04f, 0.38f, 0.26f}, {.Shift = {-0.02f, -0.03f}});
  kit.Near().Wheel(kCanvas, {0, 0.38f, -0.4f}, 0.08f, 0.56f, 6);
}

// The sections run along z from rump to chest. kNeckRoot and kTailRoot lie between the first and
// the last of them, which hides the joints inside the body.
void Barrel(const Kit& kit, const Coat& coat) {
  kit.Hull(coat.Hide, {{-0.9f, {0.26f, 0.3f}, 0.06f},
                       {-0.66f, {0.6f, 0.64f}, 0.05f, 0.2f},
                       {-0.2f, {0.58f, 0.6f}, -0.01f, 0.2f},
                       {0.42f, {0.6f, 0.74f}, -0.01f, 0.2f},
                       {0.72f, {0.46f, 0.58f}, 0, 0.1f},
                       {0.83f, {0.2f, 0.28f}}});
  if (!coat.Reindeer) Saddle(kit.NotFar());
}

// Draws one antler; Head passes a mirrored kit, which gives the pair. The tines start beside
// points of the main beam, so they have to be moved along with it.
void Antler(const Kit& kit) {
  constexpr Colour kHorn = kCutWood.MixedWith(kOldWood, 0.35f);
  const Kit open = kit.Open();
  open.Pipe(kHorn, {kZero, {0.18f, 0.3f, -0.24f}, {0.34f, 0.66f, -0.2f}, {0.28f, 0.9f, 0.08f}}, 0.03f, 3);
  open.Rod(kHorn, {0.03f, 0.05f, -0.04f}, {0.07f, 0.24f, 0.32f}, 0.03f, 0, 3);
  open.Rod(kHorn, {0.16f, 0.27f, -0.2f}, {0.28f, 0.5f, 0.16f}, 0.03f, 0, 3);
  open.Near().Rod(kHorn, {0.33f, 0.64f, -0.2f}, {0.44f, 0.86f, -0.38f}, 0.028f, 0, 3);
  open.Near().Rod(kHorn, {0.31f, 0.78f, -0.06f}, {0.36f, 1.04f, -0.1f}, 0.028f, 0, 3);
}

// From the poll along +z.
void Head(const Kit& kit, const Coat& coat) {
  kit.Hull(
      coat.Hide,
      {{-0.08f, {0.15f, 0.18f}, -0.04f}, {0.12f, {0.25f, 0.33f}, -0.08f, 0.2f}, {0.42f, {0.15f, 0.19f}, -0.05f, 0.3f}},
      6);
  // Starts with the very section on which the head ends, so that the two colours meet without a
  // step.
  kit.Hull(coat.Legs, {{0.42f, {0.15f, 0.19f}, -0.05f, 0.3f}, {0.54f, {0.13f, 0.15f}, -0.06f, 0.3f}}, 6);
  const Kit pair = kit.Mirrored();
  pair.Open().Rod(coat.Hide, {0.06f, 0.03f, 0}, {coat.Reindeer ? 0.24f : 0.09f, 0.17f, -0.12f}, 0.045f, 0, 3);
  pair.Near().Ball(kBlack, {0.105f, 0, 0.16f}, 0.026f, 4);
  if (coat.Reindeer) return Antler(pair.At({0.05f, 0.05f, 0.02f}, {-18, 0, 0}));
  // The noseband is about a centimetre wider than the head at the same place, 0.185 against 0.173
  // at z 0.35, which keeps it clear of the hide.
  kit.Near().Open().Hull(kBlackLeather,
                         {{0.35f, {0.185f, 0.235f}, -0.057f, 0.3f}, {0.38f, {0.175f, 0.22f}, -0.054f, 0.3f}}, 6);
  kit.Near().Face(kWhite, {{0, 0.07f, 0.13f}, {0.03f, 0.061f, 0.2f}, {0, 0.039f, 0.35f}, {-0.03f, 0.061f, 0.2f}}, kUp);
}

void Neck(const Kit& kit, const Coat& coat) {
  const float length = coat.Reindeer ? 0.6f : 0.8f;
  const float rise = coat.Reindeer ? 32 : 48;
  const Kit neck = kit.Turned({-rise, 0, 0});
  neck.Hull(coat.Reindeer ? coat.Mane : coat.Hide,
            {{-0.12f, {0.42f, 0.6f}, -0.03f},
             {length * 0.5f, {0.28f, coat.Reindeer ? 0.52f : 0.42f}, -0.02f},
             {length, {0.2f, 0.28f}, -0.02f}},
            6);
  // Adding `rise` undoes the tilt of the neck, so the face points 42 degrees below level on a
  // horse and 16 on a reindeer, whatever the neck does.
  Head(neck.At({0, 0.04f, length}, {rise + (coat.Reindeer ? 16 : 42), 0, 0}), coat);
  if (coat.Reindeer) return;
  neck.ExtrudeX(coat.Mane, {{-0.05f, 0.2f}, {0, 0.31f}, {0.45f, 0.27f}, {length + 0.05f, 0.17f}, {length, 0.08f}},
                -0.03f, 0.03f);
  kit.Near().Mirrored().Open().Pipe(kBlackLeather, {{0.085f, 0.3f, 0.76f}, {0.2f, 0.16f, 0.25f}, {0.1f, 0.3f, -0.3f}},
                                    0.009f, 3);
}

void Tail(const Kit& kit, const Coat& coat) {
  kit.Scaled(coat.Reindeer ? Vec3(1, 0.25f, 0.7f) : Vec3(1))
      .Column(coat.Mane, {{0.04f, {0.07f, 0.1f}}, {-0.2f, {0.17f, 0.2f}, -0.15f}, {-0.85f, {0.04f, 0.06f}, -0.2f}}, 5);
}

// Runs 0.03 past the knee and well up into the barrel, so that no gap opens when the leg swings or
// bends.
void UpperLeg(const Kit& kit, const Coat& coat) {
  kit.Open().Column(
      coat.Hide,
      {{0.26f, {0.1f, 0.2f}}, {0, {0.25f, 0.36f}}, {-0.3f, {0.14f, 0.18f}}, {-kUpperLeg - 0.03f, {0.095f, 0.11f}}}, 6);
}

void LowerLeg(const Kit& kit, const Coat& coat) {
  kit.Open().Lathe(coat.Legs, {{0, 0.07f}, {0.058f, 0}, {0.04f, -0.2f}, {0.05f, 0.08f - kLowerLeg}}, 5);
  kit.Lathe(kCharred, {{0.052f, 0.08f - kLowerLeg}, {0.072f, -kLowerLeg}}, 5);
}

// Stands on the ground by itself, so its heights include kBodyHeight, whereas the jointed parts
// are drawn about their own joints. The legs go on to 0.2 below the origin.
void Distant(const Kit& kit, const Coat& coat) {
  kit.Box(coat.Hide, {0, kBodyHeight, -0.05f}, {0.55f, 0.62f, 1.65f}, {.Top = {0.7f, 0.9f}});
  const Vec3 poll{0, coat.Reindeer ? 1.6f : 1.88f, 1.1f};
  const Kit open = kit.Open();
  open.Rod(coat.Hide, {0, 1.15f, 0.55f}, poll, 0.34f, 0.16f, 3);
  kit.Rod(coat.Hide, poll, poll + Vec3(0, -0.35f, 0.42f), 0.2f, 0.09f, 3);
  for (Vec3 root : kLegRoots) open.Rod(coat.Legs, AtHeight(root, 0.9f), AtHeight(root, -0.2f), 0.16f, 0, 3);
  if (coat.Reindeer) open.Mirrored().Rod(kCutWood, poll, poll + Vec3(0.4f, 0.9f, -0.3f), 0.09f, 0, 3);
}

struct Breed {
  // The members share their names with the part functions; without `motti::` the names in the
  // initialisers would mean the members.
  Breed(const std::string& name, const Coat& coat)
      : Scale(coat.Reindeer ? kReindeerScale : 1),
        Barrel(NamedModel::Of(name + ".Barrel", motti::Barrel, coat)),
        Neck(NamedModel::Of(name + ".Neck", motti::Neck, coat)),
        Tail(NamedModel::Of(name + ".Tail", motti::Tail, coat)),
        UpperLeg(NamedModel::Of(name + ".UpperLeg", motti::UpperLeg, coat)),
        LowerLeg(NamedModel::Of(name + ".LowerLeg", motti::LowerLeg, coat)),
        Distant(NamedModel::Of(name + ".Distant", motti::Distant, coat)) {}

  float Scale;
  NamedModel Barrel, Neck, Tail, UpperLeg, LowerLeg, Distant;
};

// In the order of Animal.
const std::array kBreeds{Breed("BayHorse", {kGunStock.Shaded(0.85f), kBlackLeather, kDarkWood}),
                         Breed("GreyHorse", {kConcrete.Shaded(1.15f), kIron, kStone.Shaded(0.8f)}),
                         Breed("Reindeer", {kFur.Shaded(1.1f), kPlaster, kDarkWood, true}),
                         Breed("PaleReindeer", {kPlaster.MixedWith(kFur, 0.3f), kWhite, kFur, true})};

struct Gait {
  // The upper limit of the gait. The table must be in rising order because the first match is
  // taken, and its last limit must lie above any speed_, which is held to 14.
  float UpTo;                   // m/s
  // In the order of kLegRoots. The trot gives left fore and right hind the same phase, so they
  // step together.
  std::array<float, 4> Phases;  // of each leg, as a share of the stride
  float Reach;
  float Lift;
  float Rock;  // degrees
};
constexpr std::array<Gait, 3> kGaits{{
    {2.4f, {0.25f, 0.75f, 0.5f, 0}, 0.3f, 0.12f, 0.5f},   // the walk, in four even beats
    {5.5f, {0, 0.5f, 0.5f, 0}, 0.4f, 0.24f, 1},           // the trot, on diagonal pairs
    {1000, {0.12f, 0, 0.6f, 0.48f}, 0.56f, 0.38f, 4.5f},  // the gallop
}};

class AnimalRig final : public Rig {
 public:
  AnimalRig(Object& armature, Ref<ModelView> distant, const Breed& breed)
      : distant_(distant),
        barrel_(AddPiece(armature, breed.Barrel.Look)),
        neck_(AddPiece(barrel_, breed.Neck.Look, kNeckRoot)),
        tail_(AddPiece(barrel_, breed.Tail.Look, kTailRoot)),
        scale_(breed.Scale) {
    // The legs hang from the armature and not from the barrel, so the rocking of the body does not
    // drag the hooves along. The barrel has to be made before the neck and tail that hang from it,
    // which the order of the fields ensures.
    for (Leg& leg : legs_) leg = {&AddPiece(armature, breed.UpperLeg.Look), &AddPiece(armature, breed.LowerLeg.Look)};
    Stand();
  }

 private:
  struct Leg {
    Object* Upper = nullptr;
    Object* Lower = nullptr;
    Vec3 Step = kZero;  // of the hoof from where it stands at rest
  };

  void Advance(Animator& animator) override {
    // The rules scale "Speed" differently for each rider and animal, so the pace is taken from the ground.
    const Vec3 position = animator.Position();
    // Dividing by the scale turns the pace into that of a full-sized horse: a reindeer at 3.6 m/s
    // counts as 5 and trots. The exchange stores the new position for the next frame.
    const float covered = Length(Level(position - std::exchange(last_position_, position))) / kFrameTime / scale_;
    // Zero marks a clock that is not yet set. Starting it from the position keeps animals in
    // different places from nodding in time.
    if (clock_ == 0) clock_ = 1 + 20 * Noise(position.x * 0.77f, position.z * 0.77f);
    clock_ += kFrameTime;
    const float asked = animator.GetFloat("Speed", speed_slot_);
    // "Speed" only says whether to move and which way. The lower limit keeps the legs going when
    // the animal is asked to move but is held up, and the upper one tames jumps in position: from
    // rest, one frame adds at most 0.2 * 14 = 2.8.
    speed_ = Lerp(speed_, std::abs(asked) > 0.01f ? Clamp(covered, 0.4f, 14) : 0, 0.2f);
    // The stride rate grows with the root of the speed, 1.6 strides a second at 4 m/s, so most of
    // the gain at high speed comes from longer steps. A negative "Speed" runs the stride
    // backwards.
    stride_ += std::copysign(kFrameTime * (0.7f + 0.45f * std::sqrt(speed_)), asked);

    const Gait& gait = *std::ranges::find_if(kGaits, [&](const Gait& one) { return speed_ <= one.UpTo; });
    const float moving = Clamp01(speed_ / 1.2f);
    // At a standstill the waves are weighed by nothing: easing towards a zero of either sign gives the same bits.
    for (size_t i = 0; i < legs_.size(); ++i) {
      Vec3 step = kZero;
      if (moving != 0) {
        const float phase = stride_ + gait.Phases[i];
        // The lift is a quarter of a stride ahead of the reach and is cut off at 0, so a hoof is
        // raised while it swings forward and stays down while it moves back.
        step = Vec3(0, gait.Lift * std::max(0.0f, Wave(phase + 0.25f)), gait.Reach * Wave(phase)) * moving;
      }
      // Easing smooths the jump in phase and reach when the gait changes.
      legs_[i].Step = Lerp(legs_[i].Step, step, 0.7f);
    }
    rock_ = Lerp(rock_, moving != 0 ? moving * gait.Rock * Wave(stride_ + 0.55f) : 0, 0.6f);
    // Steps and rocking are kept up even while the limbs are out of sight, so they are right as
    // soon as they are posed again.
    Stand(distant_ && distant_->IsRigSeen());
  }

  // Switched off, it holds its pose, which must then be its own wherever it is seen from.
  void Stopped(Animator&) override { Stand(); }

  // The pose follows from the pace alone, so limbs that no camera shows wait until one does. The barrel, which
  // tells whether the body is drawn, always moves.
  void Stand(bool limbs = true) {
    const Pose body{kUp * (kBodyHeight - 0.005f * speed_ + 0.008f * rock_), rocking_.Of({rock_, 0, 0})};
    Place(barrel_, body.Position, body.Rotation);
    if (!limbs) return;
    // Grazing: the head sinks by up to 22 degrees from time to time, less as the animal sets off
    // and not at all from a speed of 1.
    const float browsing = Clamp01(1 - speed_) * 22 * Eased(2 * Wave(clock_ * 0.05f));
    // The neck hangs from the barrel, so taking away 1.2 times the rock more than cancels the
    // body's own and steadies the head.
    neck_.SetLocalAngles({browsing + 1.3f * speed_ - 1.2f * rock_, 5 * Wave(clock_ * 0.13f), 0});
    tail_.SetLocalAngles({4 * speed_ + 2 * rock_, 0, 10 * Wave(clock_ * 0.4f)});
    for (size_t i = 0; i < legs_.size(); ++i) {
      const Vec3 root = body.ToWorld(kLegRoots[i]);
      const bool fore = kLegRoots[i].z > 0;
      // The hoof's target is the spot on the ground below the root plus its step, in the
      // armature's space. The last argument makes fore and hind legs bend opposite ways.
      const Limb leg =
          Reach(root, Level(kLegRoots[i]) + legs_[i].Step, kUpperLeg, kLowerLeg, fore ? kForward : -kForward);
      Place(*legs_[i].Upper, root, leg.Upper);
      Place(*legs_[i].Lower, leg.Joint, leg.Lower);
    }
  }

  Ref<ModelView> distant_;
  Object& barrel_;
  Object& neck_;
  Object& tail_;
  std::array<Leg, 4> legs_;
  float scale_;
  float speed_ = 0;  // m/s, for an animal of a horse's size
  float stride_ = 0;
  float rock_ = 0;
  float clock_ = 0;
  Vec3 last_position_ = kZero;
  Animator::Slot speed_slot_;
  KeptTurn rocking_;
};

}  // namespace

AnimalFigure AddAnimalFigure(Object& animal, Animal kind) {
  // The enum value is the index, so kBreeds and Animal must keep the same order; `at` throws on a
  // value outside the table.
  const Breed& breed = kBreeds.at(static_cast<size_t>(kind));
  Object& armature = animal.AddChild("Armature");
  Object& distant = AddPiece(animal, breed.Distant.Look);
  // The far model is a sibling of the armature and not its child, so it needs the scale for
  // itself.
  for (Object* object : {&armature, &distant}) object->SetLocalScale(Vec3(breed.Scale));
  const Ref<ModelView> far_view = distant.Get<ModelView>();
  const AnimalFigure figure{animal.Add<Animator>(std::make_unique<AnimalRig>(armature, far_view, breed)), armature,
                            far_view};
  figure.FarView->StandInFor(armature, kJointedWithin);
  return figure;
}

}  // namespace motti
