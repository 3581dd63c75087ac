/*
 * Turns the animator's values into a pose for every piece of a soldier, frame by frame. Advance
 * reads the orders, moves the clocks on, picks what he holds, and eases towards a footing for hips
 * and feet and a carriage for weapon and chest. Stride and breath are then laid over the eased
 * footing, and limbs are reached out to fit. Later steps read what earlier ones set: the carriage
 * depends on the thing held, and the arms on where that thing was placed. Men who are neither seen
 * nor fighting skip the posing.
 */
#include "content/figures/soldier_rig.h"

#include <cstring>
#include <limits>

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

// Each footing gives the hips, the left and right soles, and how far the knees turn outwards. At a
// splay of 0.15 a knee points 0.15 sideways for each 1 forwards; at 3 it points mostly sideways.
constexpr Footing kStanding{{0, kHipHeight, 0}, {{{-0.12f, 0, 0.02f}, {0.12f, 0, -0.02f}}}, 0.15f};
constexpr Footing kBraced{{0, kHipHeight - 0.04f, 0}, {{{-0.14f, 0, 0.22f}, {0.17f, 0, -0.22f}}}, 0.25f};
constexpr Footing kKneeling{{0, 0.5f, -0.05f}, {{{-0.14f, 0, 0.36f}, {0.13f, 0.04f, -0.42f}}}, 0.1f};
constexpr Footing kSitting{{0, kSeatHeight + 0.08f, 0}, {{{-0.14f, 0, 0.42f}, {0.14f, 0, 0.42f}}}, 0.1f};
constexpr Footing kAstride{{0, kSeatHeight + 0.1f, 0}, {{{-0.37f, -0.2f, 0.14f}, {0.37f, -0.2f, 0.14f}}}, 0.9f};
constexpr Footing kOnSkis{{0, kHipHeight - 0.06f, 0}, {{{-0.12f, 0.025f, 0}, {0.12f, 0.025f, 0}}}, 0};
constexpr Footing kSprawled{{0, kHipHeight, 0}, {{{-0.2f, 0, 0}, {0.2f, 0.08f, 0}}}, 3};

constexpr Carriage kEmptyHanded{.LeftFree = 1, .RightFree = 1};
// The weapon's place is counted from the hips, and a negative first angle tips it upwards: -86
// stands a staff upright. The last two numbers, where given, free the left and right hand from the
// weapon, 1 being wholly free.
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

// The most a man's moving may be for his bob, of no more than 0.065 of it, to round to zero.
constexpr float kStillest = 7 * std::numeric_limits<float>::denorm_min();

constexpr float Outwards(int side) { return side == 0 ? -1 : 1; }

// Angles are mixed number by number, not as turns, so the path between two poses depends on how
// their angles are written.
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

// Both are made of floats alone, so that a pose's bits can be weighed whole.
static_assert(sizeof(Carriage) == 14 * sizeof(float) && sizeof(Footing) == 10 * sizeof(float));

template <class T>
bool SameBits(const T& a, const T& b) {
  // Unlike ==, this tells 0 from -0, so a pose counts as settled only when another step would
  // truly change nothing.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// `set` tells one of the poses above, whose place names it for good, from one worked out for the frame.
template <class T>
void Ease(Easing<T>& easing, const T& wanted, float share, bool set) {
  // Once a step has left the pose unchanged, the same target and share would do so again, so the
  // work is skipped. A gap of 1 at a share of 0.25 shrinks to 0.75, then 0.5625, until rounding
  // stops it.
  if (&wanted == easing.SettledOn && share == easing.SettledShare) return;
  const T eased = Mixed(easing.Now, wanted, share);
  // Compared before Now is overwritten. A worked pose is never marked as settled, since its
  // address may hold other numbers next frame.
  easing.SettledOn = set && SameBits(eased, easing.Now) ? &wanted : nullptr;
  easing.SettledShare = share;
  easing.Now = eased;
}

// An empty reference counts as not shown, so callers needn't ask whether the outfit has the piece.
bool IsShown(Ref<Object> object) { return object && object->IsShown(); }

}  // namespace

// The animator's values, read once a frame.
struct SoldierRig::Orders {
  bool Kneeling = false;
  bool Aiming = false;
  bool Charging = false;
  bool Chopping = false;
  bool Striking = false;
  bool Riding = false;
  bool Sitting = false;
  bool Loaded = false;  // his musket
  float WalkSpeed = 0;
};

SoldierRig::SoldierRig(const Outfit& outfit, const SoldierFigure& figure, const SoldierJoints& joints)
    : outfit_(outfit), figure_(figure), joints_(joints) {
  // The thing held comes first because the carriage is chosen by it. Footing and carriage are then
  // set outright, so that he stands in his pose from the start and doesn't ease into it.
  Take(ChooseHeld({}));
  footing_ = {ChooseFooting({})};
  Carriage worked;
  carriage_ = {ChooseCarriage({}, worked)};
  joints_.Aim->SetLocalPosition(HeldAt(footing_.Now));
  PoseHeld(footing_.Now);
  PoseLegs(footing_.Now);
  PoseTrunk(footing_.Now, Swinging());
}

void SoldierRig::Advance(Animator& animator) {
  // Whether he is seen is asked last, of a view and its object far off in memory: both are on their way meanwhile.
  if (const ModelView* view = figure_.FarView.Find()) {
    __builtin_prefetch(view);
    __builtin_prefetch(&view->Self());
  }
  const Animator::Reading read(animator);
  const bool kneeling = read.GetBool("AimCrouching", slots_.AimCrouching);
  const Orders orders{.Kneeling = kneeling,
                      .Aiming = kneeling || read.GetBool("Aim", slots_.Aim),
                      .Charging = read.GetBool("BayonetCharge", slots_.BayonetCharge) ||
                                  read.GetBool("SaberCharge", slots_.SaberCharge),
                      .Chopping = read.GetBool("AxeSwing", slots_.AxeSwing),
                      .Striking = read.GetBool("Saber", slots_.Saber) ||
                                  read.GetBool("SaberAttack", slots_.SaberAttack) ||
                                  read.GetBool("ArtilleristAttack", slots_.ArtilleristAttack),
                      .Riding = read.GetBool("Riding", slots_.Riding),
                      .Sitting = read.GetBool("Sitting", slots_.Sitting),
                      .Loaded = read.GetBool("MusketLoaded", slots_.MusketLoaded),
                      .WalkSpeed = read.GetFloat("WalkSpeed", slots_.WalkSpeed)};
  // Goes before the choices below, which ask for this frame's speed.
  Pace(animator, orders);

  reload_.StartOn(!orders.Loaded);
  reload_.Advance(kReloadSeconds);
  if (reload_.Passed(0.25f)) animator.Raise("MusketToLeftHand");
  if (reload_.Passed(0.85f)) animator.Raise("MusketToRightHand");
  // A blow under way isn't started afresh. An order that stays set strikes again when the last
  // blow has run out.
  if ((orders.Striking || orders.Chopping) && !blow_.IsUnderWay()) blow_.Start();
  blow_.Advance(orders.Chopping ? 1.3f : 1);

  Take(ChooseHeld(orders));
  // ChooseFooting returns only the constants above, so its result can always be marked as settled.
  Ease(footing_, ChooseFooting(orders), 0.22f, true);
  Carriage worked;
  const Carriage& carriage = ChooseCarriage(orders, worked);
  // The address tells whether the carriage is a constant or was worked out in `worked`. Blows and
  // reloads use the larger share, or the quick poses would be smoothed away.
  Ease(carriage_, carriage, blow_.IsUnderWay() || reload_.IsUnderWay() ? 0.55f : 0.25f, &carriage != &worked);
  // The rules depend on nothing but where a fighting man holds his weapon.
  const bool fights = orders.Aiming || orders.Charging || orders.Striking;
  const bool seen = figure_.FarView->IsRigSeen();
  // By now clocks, speed and easing have moved on, so a man who comes into view again is at once
  // in the right pose.
  if (!fights && !seen) return;
  const Swing swing = Swinging();
  const Footing footing = Striding(swing);
  if (fights) joints_.Aim->SetLocalPosition(HeldAt(footing));
  // Done for an unseen fighter too, since the muzzle hangs from the held thing and must be where
  // he fires from.
  PoseHeld(footing);
  if (!seen) return;
  PoseLegs(footing);
  PoseTrunk(footing, swing);
}

void SoldierRig::Stopped(Animator& animator) {
  // Switching the animator off for another reason leaves the pose as it is.
  if (!animator.Self().IsActive() || !animator.Self().HasTag(tags::kCorpse)) return;
  joints_.Fall->Enable();
  // Set before the posing, which reads it to turn the head, hang the feet and spread the arms.
  slack_ = 1;
  speed_ = 0;
  // No further frame will ease him, so the fallen pose is taken at once.
  carriage_ = {kFallen};
  PoseHeld(kSprawled);
  PoseLegs(kSprawled);
  PoseTrunk(kSprawled, Swinging());
}

void SoldierRig::Pace(const Animator& animator, const Orders& orders) {
  // Where he is matters only to his first frame and to a skier, whom the rules give no walking speed.
  const Vec3 position = clock_ == 0 || outfit_.Skis ? animator.Position() : kZero;
  // Men who were made in the same frame must not breathe and step as one.
  if (clock_ == 0) clock_ = stride_ = 1 + Noise(position.x * 0.77f, position.z * 0.77f) * 9;
  float wanted = 0;
  if (outfit_.Skis) {
    // A skier's speed is the ground he covered since the last frame, with climbing left out.
    wanted = Length(Level(position - last_position_)) / kFrameTime;
    last_position_ = position;
  } else {
    wanted = 2 * orders.WalkSpeed;
  }
  // Speed closes a quarter of the gap each frame: from 0 towards 4 it goes 1, 1.75, 2.31. A
  // mount's or seat's own movement must not set his legs going, so the target there is 0.
  speed_ = Lerp(speed_, orders.Riding || orders.Sitting ? 0 : Clamp(wanted, 0, 7), 0.25f);
  // Counts whole strides, left and right step together. At 4.5 m/s it gains 0.65 + 0.945, about
  // 1.6 a second. It runs on at a standstill too, where Striding scales its effect to nothing.
  stride_ += kFrameTime * (outfit_.Skis ? 0.45f + 0.07f * speed_ : 0.65f + 0.21f * speed_);
  clock_ += kFrameTime;
}

void SoldierRig::Take(const HandWeapon* thing) {
  if (thing == held_) return;
  held_ = thing;
  joints_.Held->Look = thing ? &thing->Whole : nullptr;
  // With empty hands the muzzle stays where the last thing had it.
  if (thing) figure_.Muzzle->SetLocalPosition(kForward * thing->Muzzle);
}

const HandWeapon* SoldierRig::ChooseHeld(const Orders& orders) const {
  // A Muzzle of zero marks a thing that doesn't shoot. A labourer chops with his spade, while a
  // rifleman is given an axe.
  const bool has_tool = outfit_.Weapon && outfit_.Weapon->Muzzle == 0;
  if (orders.Chopping && !has_tool) return &weapons::kAxe;
  // The orders first: a look at a piece is a look far off in memory.
  if ((orders.Striking || (orders.Charging && !orders.Aiming)) && IsShown(figure_.Saber)) return &weapons::kSaber;
  // When he aims, a shown pistol goes before the weapon. An officer has no weapon, so he holds his
  // pistol at rest too, until a blow or charge calls for the saber.
  if ((orders.Aiming || !outfit_.Weapon) && IsShown(figure_.Pistol)) return outfit_.Sidearm;
  // A skier keeps his weapon even while the rules hide it, because it then hangs on his back as he
  // poles.
  if (outfit_.Weapon && (outfit_.Skis || IsShown(figure_.Weapon))) return outfit_.Weapon;
  return IsShown(figure_.Saber) ? &weapons::kSaber : nullptr;
}

// Only a skier has poles.
bool SoldierRig::IsPoling() const { return outfit_.Skis && IsShown(figure_.SkiPoleRight); }

const Footing& SoldierRig::ChooseFooting(const Orders& orders) const {
  if (orders.Riding) return kAstride;
  if (orders.Sitting) return kSitting;
  // Above 1 m/s he gets up and runs even if still told to kneel. The seats are tested first, as
  // they hold at any speed.
  if (orders.Kneeling && speed_ < 1) return kKneeling;
  if (outfit_.Skis) return kOnSkis;
  return speed_ < 1 && (orders.Aiming || blow_.IsUnderWay()) ? kBraced : kStanding;
}

const Carriage& SoldierRig::ChooseCarriage(const Orders& orders, Carriage& worked) const {
  using namespace weapons;
  // Tested before the thing held: a poling skier needs both hands for the poles, so whatever he
  // has is slung.
  if (!orders.Aiming && !orders.Charging && IsPoling()) return kSlung;
  if (!held_) return kEmptyHanded;
  if (held_ == &kSaber) return WithSaber(orders, worked);
  if (held_ == outfit_.Sidearm) return orders.Aiming ? kPistolAimed : kPistolLow;
  if (held_->Muzzle > 0) return WithLongArm(orders, worked);

  const bool tool = held_ == &kAxe || held_ == &kSpade;
  if (tool || held_ == &kRammer) {
    if (!blow_.IsUnderWay()) return tool ? kToolSloped : kPortArms;
    // 0 is the raised tool and 1 the struck one. The blow lifts from 0.6, strikes between 0.45 and
    // 0.6 of its time, rests until 0.8 and ends at 0.6 again, so that repeated blows join without
    // a jump.
    const float struck = Sample<float>(blow_.Share(), {{0, 0.6f}, {0.45f, 0}, {0.6f, 1}, {0.8f, 1}, {1, 0.6f}});
    return worked = tool ? Mixed(kToolRaised, kToolDown, struck) : Mixed(kLevelled, kThrust, struck);
  }
  if (held_ != &kDrum && held_ != &kBanjo) return kStaffUpright;
  worked = held_ == &kDrum ? kDrumming : kStrumming;
  // Only the right hand moves, up and down for the drum and sideways for the banjo, three beats a
  // second.
  worked.RightShift = (held_ == &kDrum ? kUp : kRight) * (0.12f * Wave(clock_ * 3));
  return worked;
}

const Carriage& SoldierRig::WithLongArm(const Orders& orders, Carriage& worked) const {
  if (orders.Charging && !orders.Aiming) return worked = Mixed(kLevelled, kThrust, Wave(clock_ * 0.9f));
  const Carriage& ready = !orders.Aiming ? kPortArms : held_->Shouldered ? kAimingOverShoulder : kAiming;
  if (!reload_.IsUnderWay()) return ready;

  const float share = reload_.Share();
  // The weapon comes down to the loading pose between 0.12 and 0.3 of the reload and goes back up
  // after 0.8. At 0.21 it is halfway there.
  worked = Mixed(ready, kLoading, Sample<float>(share, {{0.12f, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}}));
  // The recoil is played as the start of the reload. At 0.1 half of it is left, so the weapon sits
  // 0.035 back and is tipped up by 3.5 degrees.
  const float kick = Sample<float>(share, {{0.04f, 1}, {0.16f, 0}});
  worked.At.z -= 0.07f * kick;
  worked.Angles.x -= 7 * kick;
  worked.Chest.x -= 6 * kick;
  // The right hand leaves the grip and is back at 0.85, the same mark at which Advance raises
  // "MusketToRightHand".
  worked.RightShift = Sample<Vec3>(share, {{0.2f, kZero},
                                           {0.35f, {0.06f, 0.09f, 0.14f}},
                                           {0.5f, {0.05f, 0.11f, 0}},
                                           {0.68f, {0.06f, 0.09f, 0.14f}},
                                           {0.85f, kZero}});
  return worked;
}

const Carriage& SoldierRig::WithSaber(const Orders& orders, Carriage& worked) const {
  if (blow_.IsUnderWay()) {
    // The blade stays raised until 0.3 of the blow, is halfway down at 0.4, and stays down from
    // 0.5 to the end.
    return worked = Mixed(kSaberRaised, kSaberDown, Sample<float>(blow_.Share(), {{0.3f, 0}, {0.5f, 1}}));
  }
  return orders.Charging ? kSaberPointed : kSaberSloped;
}

SoldierRig::Swing SoldierRig::Swinging() const { return {Wave(stride_), Wave(stride_ + 0.5f)}; }

Footing SoldierRig::Striding(const Swing& swing) const {
  // A copy, so that stride and breath don't leak into the eased footing and pile up.
  Footing footing = footing_.Now;
  const float moving = Clamp01(speed_ / 0.8f);
  const float running = Clamp01(speed_ / kRunningSpeed);
  // At 0.9 m/s `moving` is 1 and `running` 0.2, which gives a reach of 0.292 and a lift of 0.108.
  // At a full run they are 0.5 and 0.3.
  const float reach = moving * Lerp(0.24f, 0.5f, running);
  const float lift = outfit_.Skis ? 0 : moving * Lerp(0.06f, 0.3f, running);
  for (int side : {0, 1}) {
    const float phase = stride_ + 0.5f * side;
    // No lift times a share of no less than zero is that very zero: a man at a standstill or on skis lifts no foot.
    const float up = lift == 0 ? lift : lift * std::max(0.0f, Wave(phase + 0.32f));
    footing.Feet[side] += Vec3(0, up, reach * (swing[side] - 0.2f * running));
  }
  // His stride's bob is a zero of one sign or the other once he moves too little for it to round to anything, as a man
  // who has stood for a while does, and adds nothing to a breath that is not itself a zero.
  const float breath = 0.004f * Wave(clock_ * 0.3f);
  const bool still = std::abs(moving) <= kStillest && breath != 0;
  // The bob goes at twice the stride's rate, once for each foot's step, and the hips sink further
  // the faster he runs.
  footing.Hips.y += still ? breath : moving * (0.02f * Wave(2 * stride_ + 0.25f) - 0.01f - 0.035f * running) + breath;
  return footing;
}

Vec3 SoldierRig::HeldAt(const Footing& footing) const {
  // Both Aim and the visible weapon are placed by this, so a fighter's shots start where his
  // weapon is seen.
  return footing.Hips + carriage_.Now.At + kForward * (0.012f * speed_);
}

void SoldierRig::PoseHeld(const Footing& footing) {
  Place(joints_.Held->Self(), HeldAt(footing), held_turn_.Of(carriage_.Now.Angles));
  // The distant mesh has no joints, so it is sunk as a whole by as much as the hips are below
  // standing height.
  figure_.Mesh->SetLocalPosition(kUp * (footing.Hips.y - kHipHeight));
}

void SoldierRig::PoseLegs(const Footing& footing) {
  for (int side : {0, 1}) {
    // The footing gives soles, so the leg reaches for the ankle, which lies kAnkleHeight above.
    const Vec3 hip = footing.Hips + kHipJoint * Outwards(side);
    const Limb leg =
        Reach(hip, footing.Feet[side] + kUp * kAnkleHeight, kThigh, kShin, {Outwards(side) * footing.Splay, 0, 1});
    Place(*joints_.Thighs[side], hip, leg.Upper);
    Place(*joints_.Shins[side], leg.Joint, leg.Lower);
    // A foot that has left the ground hangs from its shin.
    const float hanging = outfit_.Skis ? 0 : std::max(slack_, Clamp01(footing.Feet[side].y * 18));
    // Eased by no share, a turn is none to the bit.
    Place(*joints_.Boots[side], leg.End, hanging > 0 ? Slerp(kUnturned, leg.Lower, hanging) : kUnturned);
    // On level footing the foot is at 0.025, so taking away the ankle's height and 0.025 puts the
    // ski at 0, on the ground.
    if (outfit_.Skis) joints_.Skis[side]->SetLocalPosition(leg.End + kDown * (kAnkleHeight + 0.025f));
  }
}

void SoldierRig::PoseTrunk(const Footing& footing, const Swing& swing) {
  // Chest and hips turn against each other by up to 5 degrees, growing with speed up to 1 m/s.
  const float twist = Clamp01(speed_) * 5 * swing[0];
  const Vec3 angles = carriage_.Now.Chest + Vec3(2 * speed_, twist, 0);
  // The turn is applied first and the lean after it, so he leans towards his front however far the
  // chest is turned.
  const Quat& lean = lean_.Of({angles.x, 0, angles.z});
  const Pose chest{footing.Hips + kWaist, lean * facing_.Of({0, angles.y, 0})};
  // The hips follow 0.4 of the chest's turn: 42 degrees when aiming a long arm make 16.8.
  Place(*joints_.Hips, footing.Hips, hips_turn_.Of({0, angles.y * 0.4f - twist, 0}));
  Place(*joints_.Chest, chest.Position, chest.Rotation);
  // He looks about only when nearly still and with the chest turned by less than 20 degrees, which
  // keeps an aiming rifleman's head steady.
  const float glance = carriage_.Now.Chest.y < 20 && speed_ < 1 ? 22 * Wave(clock_ * 0.11f) * Wave(clock_ * 0.07f) : 0;
  Place(*joints_.Head, chest.ToWorld(kNeck),
        FromAngles(angles.x * 0.5f, Lerp(glance, 60.0f, slack_), -angles.y * 0.2f));

  // Read back from the object, so PoseHeld must have run for this footing beforehand.
  const Object& thing = joints_.Held->Self();
  const Pose held{thing.LocalPosition(), thing.LocalRotation()};
  for (int side : {0, 1}) {
    // A thing with no fore grip is held by the left hand at its origin.
    const Vec3 grip = !held_ ? kZero : side == 0 ? held_->Fore.value_or(kZero) : held_->Grip + carriage_.Now.RightShift;
    const float free = side == 0 ? carriage_.Now.LeftFree : carriage_.Now.RightFree;
    const Vec3 shoulder = chest.ToWorld(kShoulder * Vec3(Outwards(side), 1, 1));
    const Limb arm = Reach(shoulder, Lerp(held.ToWorld(grip), footing.Hips + FreeHand(side, swing), free), kUpperArm,
                           kForearm, {Outwards(side) * 0.55f, -0.6f, -0.6f});
    Place(*joints_.UpperArms[side], shoulder, arm.Upper);
    Place(*joints_.Forearms[side], arm.Joint, arm.Lower);
    if (!outfit_.Skis) continue;
    // The pole's tip moves 1.6 times as far as the hand. With the hand at 0.34 it stands at
    // -0.306, behind him; at 0.64 it is at 0.174.
    const Vec3 planted{Outwards(side) * 0.4f, 0, arm.End.z * 1.6f - 0.85f};
    Place(*(side == 0 ? figure_.SkiPoleLeft : figure_.SkiPoleRight), arm.End, Facing(planted - arm.End));
  }
}

Vec3 SoldierRig::FreeHand(int side, const Swing& stride) const {
  if (slack_ > 0) return side == 0 ? Vec3(-0.42f, 0.95f, 0.05f) : Vec3(0.6f, 0.2f, 0);
  // The minus sign swings each arm against the leg on its own side. The swing is full from 2 m/s.
  const float swing = -Clamp01(speed_ / 2) * stride[side];
  if (IsPoling()) return {Outwards(side) * 0.28f, 0.26f + 0.14f * swing, 0.34f + 0.3f * swing};
  // Seated, his hands rest on his knees or hold the reins.
  const float seated = Clamp01((kHipHeight - footing_.Now.Hips.y - 0.1f) * 4);
  // Hips 0.1 below standing height still count as standing; at 0.35 below, the hands are wholly in
  // the seated place. Between the two they blend, so that sitting down moves them smoothly.
  const Vec3 swinging{Outwards(side) * 0.27f, -0.07f + 0.045f * speed_, 0.05f + 0.025f * speed_ + 0.22f * swing};
  return Lerp(swinging, Vec3(Outwards(side) * 0.12f, 0.16f, 0.32f), seated);
}

}  // namespace motti
