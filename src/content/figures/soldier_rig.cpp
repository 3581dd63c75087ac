#include "content/figures/soldier_rig.h"

#include "common/tags.h"
#include "content/figures/garments.h"
#include "content/figures/piece.h"
#include "content/figures/slump.h"
#include "platform/core/world.h"

namespace motti {
namespace {

using namespace build;

constexpr float kReloadSeconds = 1.7f;
constexpr float kRunningSpeed = 4.5f;

constexpr Footing kStanding{{0, kHipHeight, 0}, {{{-0.12f, 0, 0.02f}, {0.12f, 0, -0.02f}}}, 0.15f};
constexpr Footing kBraced{{0, kHipHeight - 0.04f, 0}, {{{-0.14f, 0, 0.22f}, {0.17f, 0, -0.22f}}}, 0.25f};
constexpr Footing kKneeling{{0, 0.5f, -0.05f}, {{{-0.14f, 0, 0.36f}, {0.13f, 0.04f, -0.42f}}}, 0.1f};
constexpr Footing kSitting{{0, kSeatHeight + 0.08f, 0}, {{{-0.14f, 0, 0.42f}, {0.14f, 0, 0.42f}}}, 0.1f};
constexpr Footing kAstride{{0, kSeatHeight + 0.1f, 0}, {{{-0.37f, -0.2f, 0.14f}, {0.37f, -0.2f, 0.14f}}}, 0.9f};
constexpr Footing kOnSkis{{0, kHipHeight - 0.06f, 0}, {{{-0.12f, 0.025f, 0}, {0.12f, 0.025f, 0}}}, 0};
constexpr Footing kSprawled{{0, kHipHeight, 0}, {{{-0.2f, 0, 0}, {0.2f, 0.08f, 0}}}, 3};

constexpr Carriage kEmptyHanded{.LeftFree = 1, .RightFree = 1};
constexpr Carriage kPortArms{{0.12f, 0.19f, 0.23f}, {-33, -58, 0}, {2, 10, 0}};
constexpr Carriage kAiming{{0.1f, 0.655f, 0.27f}, kZero, {5, 42, 0}};
constexpr Carriage kAimingOverShoulder{{0.17f, 0.63f, 0.22f}, {-4, 0, 0}, {2, 30, 0}};
constexpr Carriage kLoading{{0.12f, 0.42f, 0.25f}, {-16, -16, 18}, {8, 30, 0}};
constexpr Carriage kLevelled{{0.17f, 0.2f, 0.2f}, {-7, -5, 0}, {16, 38, 0}};
constexpr Carriage kSlung{{-0.08f, 0.2f, -0.12f}, {-62, 80, 90}, {14, 0, 0}, kZero, 1, 1};
constexpr Carriage kPistolLow{{0.27f, 0.02f, 0.2f}, {42, -4, 0}, kZero, kZero, 1};
constexpr Carriage kPistolAimed{{0.12f, 0.65f, 0.7f}, kZero, {0, -28, 0}, kZero, 1};
constexpr Carriage kSaberSloped{{0.27f, 0.12f, 0.25f}, {-80, 0, 0}, kZero, kZero, 1};
constexpr Carriage kSaberPointed{{0.26f, 0.8f, 0.5f}, {-24, 0, 0}, {14, -20, 0}, kZero, 1};
constexpr Carriage kSaberRaised{{0.33f, 0.92f, 0}, {-140, 10, 0}, {-6, 25, 0}, kZero, 1};
constexpr Carriage kSaberDown{{0, 0.25f, 0.52f}, {25, -30, 0}, {20, -35, 0}, kZero, 1};
constexpr Carriage kToolRaised{{0.3f, 0.62f, 0.14f}, {-50, 115, 0}, {-4, 45, 0}};
constexpr Carriage kToolDown{{0, 0.16f, 0.48f}, {10, -8, -60}, {20, -15, 0}};
constexpr Carriage kToolSloped{{0.17f, 0.34f, 0.26f}, {-140, -8, 0}, kZero, kZero, 1};
constexpr Carriage kStaffUpright{{0.12f, 0.12f, 0.24f}, {-86, 0, 0}, {0, 15, 0}};
constexpr Carriage kThrust{{0.08f, 0.32f, 0.42f}, {-4, -3, 0}, {24, 40, 0}};
constexpr Carriage kDrumming{{0, 0.04f, 0.32f}, {8, 0, 0}};
constexpr Carriage kStrumming{{0.09f, 0.2f, 0.21f}, {-25, -80, -80}};
constexpr Carriage kFallen{{0.62f, 0.45f, 0.04f}, {-70, 90, 0}, {0, 0, 7}, kZero, 1, 1};

constexpr float Outwards(int side) { return side == 0 ? -1 : 1; }

Carriage Mixed(const Carriage& from, const Carriage& to, float share) {
  return {Lerp(from.At, to.At, share),
          Lerp(from.Angles, to.Angles, share),
          Lerp(from.Chest, to.Chest, share),
          Lerp(from.RightShift, to.RightShift, share),
          Lerp(from.LeftFree, to.LeftFree, share),
          Lerp(from.RightFree, to.RightFree, share)};
}

Footing Mixed(const Footing& from, const Footing& to, float share) {
  return {Lerp(from.Hips, to.Hips, share),
          {Lerp(from.Feet[0], to.Feet[0], share), Lerp(from.Feet[1], to.Feet[1], share)},
          Lerp(from.Splay, to.Splay, share)};
}

bool IsShown(Ref<Object> object) { return object && object->IsShown(); }

}  // namespace

// The animator's bools, read once a frame.
struct SoldierRig::Orders {
  bool Kneeling = false;
  bool Aiming = false;
  bool Charging = false;
  bool Chopping = false;
  bool Striking = false;
  bool Riding = false;
  bool Sitting = false;
};

SoldierRig::SoldierRig(const Outfit& outfit, const SoldierFigure& figure, const SoldierJoints& joints)
    : outfit_(outfit), figure_(figure), joints_(joints) {
  Take(ChooseHeld({}));
  footing_ = ChooseFooting({});
  carriage_ = ChooseCarriage({});
  joints_.Aim->SetLocalPosition(HeldAt(footing_));
  PoseHeld(footing_);
  PoseLegs(footing_);
  PoseTrunk(footing_);
}

void SoldierRig::Advance(Animator& animator) {
  // Whether he is seen is asked last, of a view and its object far off in memory: both are on their way meanwhile.
  if (const ModelView* view = figure_.FarView.Find()) {
    __builtin_prefetch(view);
    __builtin_prefetch(&view->Self());
  }
  const bool kneeling = animator.GetBool("AimCrouching", slots_.AimCrouching);
  const Orders orders{.Kneeling = kneeling,
                      .Aiming = kneeling || animator.GetBool("Aim", slots_.Aim),
                      .Charging = animator.GetBool("BayonetCharge", slots_.BayonetCharge) ||
                                  animator.GetBool("SaberCharge", slots_.SaberCharge),
                      .Chopping = animator.GetBool("AxeSwing", slots_.AxeSwing),
                      .Striking = animator.GetBool("Saber", slots_.Saber) ||
                                  animator.GetBool("SaberAttack", slots_.SaberAttack) ||
                                  animator.GetBool("ArtilleristAttack", slots_.ArtilleristAttack),
                      .Riding = animator.GetBool("Riding", slots_.Riding),
                      .Sitting = animator.GetBool("Sitting", slots_.Sitting)};
  Pace(animator, orders);

  reload_.StartOn(!animator.GetBool("MusketLoaded", slots_.MusketLoaded));
  reload_.Advance(kReloadSeconds);
  if (reload_.Passed(0.25f)) animator.Raise("MusketToLeftHand");
  if (reload_.Passed(0.85f)) animator.Raise("MusketToRightHand");
  if ((orders.Striking || orders.Chopping) && !blow_.IsUnderWay()) blow_.Start();
  blow_.Advance(orders.Chopping ? 1.3f : 1);

  Take(ChooseHeld(orders));
  footing_ = Mixed(footing_, ChooseFooting(orders), 0.22f);
  carriage_ = Mixed(carriage_, ChooseCarriage(orders), blow_.IsUnderWay() || reload_.IsUnderWay() ? 0.55f : 0.25f);
  // The rules depend on nothing but where a fighting man holds his weapon.
  const bool fights = orders.Aiming || orders.Charging || orders.Striking;
  const bool seen = figure_.FarView->IsRigSeen();
  if (!fights && !seen) return;
  const Footing footing = Striding();
  if (fights) joints_.Aim->SetLocalPosition(HeldAt(footing));
  PoseHeld(footing);
  if (!seen) return;
  PoseLegs(footing);
  PoseTrunk(footing);
}

void SoldierRig::Stopped(Animator& animator) {
  if (!animator.Self().IsActive() || !animator.Self().HasTag(tags::kCorpse)) return;
  joints_.Fall->Enable();
  slack_ = 1;
  speed_ = 0;
  carriage_ = kFallen;
  PoseHeld(kSprawled);
  PoseLegs(kSprawled);
  PoseTrunk(kSprawled);
}

void SoldierRig::Pace(const Animator& animator, const Orders& orders) {
  const Vec3 position = animator.Position();
  // Men who were made in the same frame must not breathe and step as one.
  if (clock_ == 0) clock_ = stride_ = 1 + Noise(position.x * 0.77f, position.z * 0.77f) * 9;
  // The rules give a skier no walking speed.
  const float slid = Length(Level(position - last_position_)) / kFrameTime;
  const float wanted = outfit_.Skis ? slid : 2 * animator.GetFloat("WalkSpeed", slots_.WalkSpeed);
  last_position_ = position;
  speed_ = Lerp(speed_, orders.Riding || orders.Sitting ? 0 : Clamp(wanted, 0, 7), 0.25f);
  stride_ += kFrameTime * (outfit_.Skis ? 0.45f + 0.07f * speed_ : 0.65f + 0.21f * speed_);
  clock_ += kFrameTime;
}

void SoldierRig::Take(const HandWeapon* thing) {
  if (thing == held_) return;
  held_ = thing;
  joints_.Held->Look = thing ? &thing->Whole : nullptr;
  if (thing) figure_.Muzzle->SetLocalPosition(kForward * thing->Muzzle);
}

const HandWeapon* SoldierRig::ChooseHeld(const Orders& orders) const {
  const bool has_tool = outfit_.Weapon && outfit_.Weapon->Muzzle == 0;
  if (orders.Chopping && !has_tool) return &weapons::kAxe;
  // The orders first: a look at a piece is a look far off in memory.
  if ((orders.Striking || (orders.Charging && !orders.Aiming)) && IsShown(figure_.Saber)) return &weapons::kSaber;
  if ((orders.Aiming || !outfit_.Weapon) && IsShown(figure_.Pistol)) return outfit_.Sidearm;
  if (outfit_.Weapon && (outfit_.Skis || IsShown(figure_.Weapon))) return outfit_.Weapon;
  return IsShown(figure_.Saber) ? &weapons::kSaber : nullptr;
}

bool SoldierRig::IsPoling() const { return IsShown(figure_.SkiPoleRight); }

Footing SoldierRig::ChooseFooting(const Orders& orders) const {
  if (orders.Riding) return kAstride;
  if (orders.Sitting) return kSitting;
  if (orders.Kneeling && speed_ < 1) return kKneeling;
  if (outfit_.Skis) return kOnSkis;
  return speed_ < 1 && (orders.Aiming || blow_.IsUnderWay()) ? kBraced : kStanding;
}

Carriage SoldierRig::ChooseCarriage(const Orders& orders) const {
  using namespace weapons;
  if (!orders.Aiming && !orders.Charging && IsPoling()) return kSlung;
  if (!held_) return kEmptyHanded;
  if (held_ == &kSaber) return WithSaber(orders);
  if (held_ == outfit_.Sidearm) return orders.Aiming ? kPistolAimed : kPistolLow;
  if (held_->Muzzle > 0) return WithLongArm(orders);

  const float struck = Sample<float>(blow_.Share(), {{0, 0.6f}, {0.45f, 0}, {0.6f, 1}, {0.8f, 1}, {1, 0.6f}});
  if (held_ == &kAxe || held_ == &kSpade)
    return blow_.IsUnderWay() ? Mixed(kToolRaised, kToolDown, struck) : kToolSloped;
  if (held_ == &kRammer) return blow_.IsUnderWay() ? Mixed(kLevelled, kThrust, struck) : kPortArms;
  if (held_ != &kDrum && held_ != &kBanjo) return kStaffUpright;
  Carriage playing = held_ == &kDrum ? kDrumming : kStrumming;
  playing.RightShift = (held_ == &kDrum ? kUp : kRight) * (0.12f * Wave(clock_ * 3));
  return playing;
}

Carriage SoldierRig::WithLongArm(const Orders& orders) const {
  if (orders.Charging && !orders.Aiming) return Mixed(kLevelled, kThrust, Wave(clock_ * 0.9f));
  const Carriage& ready = !orders.Aiming ? kPortArms : held_->Shouldered ? kAimingOverShoulder : kAiming;
  if (!reload_.IsUnderWay()) return ready;

  const float share = reload_.Share();
  Carriage carriage = Mixed(ready, kLoading, Sample<float>(share, {{0.12f, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}}));
  const float kick = Sample<float>(share, {{0.04f, 1}, {0.16f, 0}});
  carriage.At.z -= 0.07f * kick;
  carriage.Angles.x -= 7 * kick;
  carriage.Chest.x -= 6 * kick;
  carriage.RightShift = Sample<Vec3>(share, {{0.2f, kZero},
                                             {0.35f, {0.06f, 0.09f, 0.14f}},
                                             {0.5f, {0.05f, 0.11f, 0}},
                                             {0.68f, {0.06f, 0.09f, 0.14f}},
                                             {0.85f, kZero}});
  return carriage;
}

Carriage SoldierRig::WithSaber(const Orders& orders) const {
  if (blow_.IsUnderWay()) return Mixed(kSaberRaised, kSaberDown, Sample<float>(blow_.Share(), {{0.3f, 0}, {0.5f, 1}}));
  return orders.Charging ? kSaberPointed : kSaberSloped;
}

Footing SoldierRig::Striding() const {
  Footing footing = footing_;
  const float moving = Clamp01(speed_ / 0.8f);
  const float running = Clamp01(speed_ / kRunningSpeed);
  const float reach = moving * Lerp(0.24f, 0.5f, running);
  const float lift = outfit_.Skis ? 0 : moving * Lerp(0.06f, 0.3f, running);
  for (int side : {0, 1}) {
    const float phase = stride_ + 0.5f * side;
    footing.Feet[side] += Vec3(0, lift * std::max(0.0f, Wave(phase + 0.32f)), reach * (Wave(phase) - 0.2f * running));
  }
  footing.Hips.y +=
      moving * (0.02f * Wave(2 * stride_ + 0.25f) - 0.01f - 0.035f * running) + 0.004f * Wave(clock_ * 0.3f);
  return footing;
}

Vec3 SoldierRig::HeldAt(const Footing& footing) const {
  return footing.Hips + carriage_.At + kForward * (0.012f * speed_);
}

void SoldierRig::PoseHeld(const Footing& footing) {
  Place(joints_.Held->Self(), HeldAt(footing), FromAngles(carriage_.Angles));
  figure_.Mesh->SetLocalPosition(kUp * (footing.Hips.y - kHipHeight));
}

void SoldierRig::PoseLegs(const Footing& footing) {
  for (int side : {0, 1}) {
    const Vec3 hip = footing.Hips + kHipJoint * Outwards(side);
    const Limb leg =
        Reach(hip, footing.Feet[side] + kUp * kAnkleHeight, kThigh, kShin, {Outwards(side) * footing.Splay, 0, 1});
    Place(*joints_.Thighs[side], hip, leg.Upper);
    Place(*joints_.Shins[side], leg.Joint, leg.Lower);
    // A foot that has left the ground hangs from its shin.
    const float hanging = outfit_.Skis ? 0 : std::max(slack_, Clamp01(footing.Feet[side].y * 18));
    Place(*joints_.Boots[side], leg.End, Slerp(kUnturned, leg.Lower, hanging));
    if (outfit_.Skis) joints_.Skis[side]->SetLocalPosition(leg.End + kDown * (kAnkleHeight + 0.025f));
  }
}

void SoldierRig::PoseTrunk(const Footing& footing) {
  const float twist = Clamp01(speed_) * 5 * Wave(stride_);
  const Vec3 angles = carriage_.Chest + Vec3(2 * speed_, twist, 0);
  const Quat lean = FromAngles(angles.x, 0, angles.z);
  const Pose chest{footing.Hips + kWaist, lean * FromHeading(angles.y)};
  Place(*joints_.Hips, footing.Hips, FromHeading(angles.y * 0.4f - twist));
  Place(*joints_.Chest, chest.Position, chest.Rotation);
  const float glance = carriage_.Chest.y < 20 && speed_ < 1 ? 22 * Wave(clock_ * 0.11f) * Wave(clock_ * 0.07f) : 0;
  Place(*joints_.Head, chest.ToWorld(kNeck),
        FromAngles(angles.x * 0.5f, Lerp(glance, 60.0f, slack_), -angles.y * 0.2f));

  const Object& thing = joints_.Held->Self();
  const Pose held{thing.LocalPosition(), thing.LocalRotation()};
  for (int side : {0, 1}) {
    const Vec3 grip = !held_ ? kZero : side == 0 ? held_->Fore.value_or(kZero) : held_->Grip + carriage_.RightShift;
    const float free = side == 0 ? carriage_.LeftFree : carriage_.RightFree;
    const Vec3 shoulder = chest.ToWorld(kShoulder * Vec3(Outwards(side), 1, 1));
    const Limb arm = Reach(shoulder, Lerp(held.ToWorld(grip), footing.Hips + FreeHand(side), free), kUpperArm, kForearm,
                           {Outwards(side) * 0.55f, -0.6f, -0.6f});
    Place(*joints_.UpperArms[side], shoulder, arm.Upper);
    Place(*joints_.Forearms[side], arm.Joint, arm.Lower);
    if (!outfit_.Skis) continue;
    const Vec3 planted{Outwards(side) * 0.4f, 0, arm.End.z * 1.6f - 0.85f};
    Place(*(side == 0 ? figure_.SkiPoleLeft : figure_.SkiPoleRight), arm.End, Facing(planted - arm.End));
  }
}

Vec3 SoldierRig::FreeHand(int side) const {
  if (slack_ > 0) return side == 0 ? Vec3(-0.42f, 0.95f, 0.05f) : Vec3(0.6f, 0.2f, 0);
  const float swing = -Clamp01(speed_ / 2) * Wave(stride_ + 0.5f * side);
  if (IsPoling()) return {Outwards(side) * 0.28f, 0.26f + 0.14f * swing, 0.34f + 0.3f * swing};
  // Seated, his hands rest on his knees or hold the reins.
  const float seated = Clamp01((kHipHeight - footing_.Hips.y - 0.1f) * 4);
  const Vec3 swinging{Outwards(side) * 0.27f, -0.07f + 0.045f * speed_, 0.05f + 0.025f * speed_ + 0.22f * swing};
  return Lerp(swinging, Vec3(Outwards(side) * 0.12f, 0.16f, 0.32f), seated);
}

}  // namespace motti
