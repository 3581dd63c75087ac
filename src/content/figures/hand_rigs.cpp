/*
 * Animates what the player holds, and his view, from parameters that the game sets on an Animator.
 * HandsRig finds the thing that is shown, works out its sway, and passes both to the Move of the
 * derived rig, which adds its own aim, recoil and blows and poses the thing. Most movements are
 * offsets summed onto a resting hold, with curves that return to zero, so they can overlap and end
 * without a jump. Fades, strokes and kicks carry over from frame to frame, so each rig must be
 * advanced once a frame.
 */
#include "content/figures/hand_rigs.h"

#include <algorithm>

#include "content/figures/piece.h"
#include "platform/core/world.h"

namespace motti {
namespace {

constexpr float kStridesPerSecond = 1.25f;
// Sway grows from nothing at this speed to full at 0.8, because the excess is multiplied by 2.5: a
// speed of 0.6 gives half.
constexpr float kSwaySpeedAtRest = 0.4f;  // the least that the rules set

// An offset, not a hold: it is added in full when a thing is taken up, and fades as the thing
// rises.
constexpr Hold kLowered{{0.05f, -0.3f, -0.1f}, {35, 0, 0}};
constexpr Hold kAtTheHip{{0.18f, -0.13f, 0.42f}, {-3, -7, -4}};
constexpr Hold kOnTheShoulder{{0.2f, -0.12f, 0.34f}, {-2, -2, 0}};
constexpr Hold kForLoading{{0.09f, -0.13f, 0.44f}, {-14, -26, 24}};
constexpr Hold kPistolReady{{0.17f, -0.11f, 0.42f}, {-5, -8, 0}};
// How far ahead of the eye the weapon's origin lies when a long arm is sighted.
constexpr float kEyeRelief = 0.27f;

// Low and to the right, clear of the right stick and the count over it, with the blade pointing ahead.
constexpr Hold kSaberReady{{0.13f, -0.27f, 0.5f}, {-4, 24, 0}};

// True once for each time that the rules set it.
bool Take(Animator& animator, std::string_view name) {
  // Reading clears the flag, so one shot cannot start its movement again on the next frame. A
  // second Take of the same name in a frame would get false.
  const bool set = animator.GetBool(name);
  if (set) animator.SetBool(name, false);
  return set;
}

// A new shot sets the kick back to 1 and does not add to it. Otherwise it shrinks each frame: 1,
// 0.68, 0.46, 0.31.
float KickAfter(float kick, bool fired) { return fired ? 1 : kick * 0.68f; }

// How far into the rifle the clip is pressed, 0..1.
float ClipPress() { return 0.5f + 0.5f * Wave(Now() * 0.8f); }

}  // namespace

void HandsRig::Advance(Animator& animator) {
  // If several things are active, the first in the list wins.
  const auto shown = std::ranges::find_if(things_, [](const Held& thing) { return thing.Root->IsActive(); });
  const Held* held = shown == things_.end() ? nullptr : &*shown;
  // Putting everything away counts as a change too, so the next thing always rises from below,
  // even if it is the same one.
  if (held != std::exchange(held_, held)) {
    raise_.Start();
    Taken();
  }
  if (!held) return;

  const float speed = std::max(animator.GetFloat("Speed"), animator.GetFloat("WalkSpeed"));
  pace_ = Lerp(pace_, Clamp01((speed - kSwaySpeedAtRest) * 2.5f), 0.15f);
  stride_ += kFrameTime * kStridesPerSecond;
  raise_.Advance(0.3f);
  const Hold breath{{0, 0.002f * Wave(Now() * 0.3f), 0},
                    {0.3f * Wave(Now() * 0.3f + 0.2f), 0.25f * Wave(Now() * 0.17f), 0}};
  // The vertical waves run at twice the rate of the sideways one: two footfalls to each stride.
  const Hold step{{0.012f * Wave(stride_), 0.008f * Wave(2 * stride_), 0},
                  {0.8f * Wave(2 * stride_ + 0.2f), Wave(stride_), 1.5f * Wave(stride_)}};
  Move(animator, *held, breath + step * pace_ + kLowered * (1 - Eased(raise_.Share())));
  // Must follow Move, which poses the body; otherwise the muzzle would trail by a frame.
  if (muzzle_) muzzle_->SetPose(held->Body->ToWorld(kForward * held->Weapon->Muzzle), held->Body->Rotation());
}

// Keeps a newly taken weapon from finishing the last one's shot, reload or change of magazine.
void LongArmRig::Taken() { shot_ = reload_ = magazine_ = {}; }

void LongArmRig::Listen(Animator& animator, const Held& held) {
  const bool fired = Take(animator, "Fire");
  kick_ = KickAfter(kick_, fired);
  // Only a weapon with a bolt has anything to work after a shot.
  if (fired && held.Bolt) shot_.Start();
  shot_.Advance(1.15f);
  if (Take(animator, "ChangeMagazine")) magazine_.Start();
  magazine_.Advance(2);
  reload_.StartOn(animator.GetBool("Reload"));
  // A higher speed shortens the reload: 2 gives 0.5. The floor of 0.1 prevents division by zero
  // and limits the length to 10.
  reload_.Advance(1 / std::max(animator.GetFloat("ReloadSpeed"), 0.1f));
  if (reload_.Passed(0.95f)) animator.Raise("ReloadSkillGainChance");
  butt_.StartOn(animator.GetBool("Melee"));
  butt_.Advance(0.8f);
  thrust_.StartOn(animator.GetBool("Bayonet"));
  thrust_.Advance(0.95f);
}

void LongArmRig::Move(Animator& animator, const Held& held, const Hold& sway) {
  Listen(animator, held);
  const HandWeapon& weapon = *held.Weapon;
  // The sights stay on the target until the recoil has been seen.
  const bool just_fired = shot_.Share() < 0.15f && aim_.Weight() > 0;
  const float aim = aim_.Follow(!weapon.Shouldered && (animator.GetBool("Aiming") || just_fired), 0.2f);
  // Lowering the weapon by its Sight brings the line of aim up to the eye: the rifle's origin goes
  // to y -0.042.
  const Hold sighted{{0, -weapon.Sight, kEyeRelief}};
  // Aiming leaves only 6 hundredths of the sway. Shouldered weapons never come to the eye, since
  // their aim is held at 0.
  Hold hold = Lerp((weapon.Shouldered ? kOnTheShoulder : kAtTheHip) + sway, sighted + sway * 0.06f, aim);
  hold.At += Vec3(-0.03f, 0.01f, 0) * hip_fire_.Follow(animator.GetBool("Hipfire"), 0.15f) * (1 - aim);

  // The curves are 0 at both ends, so an idle stroke adds nothing. Working the bolt after a shot
  // turns the weapon only 0.4 of the way to the loading hold.
  const float loading = Sample<float>(reload_.Share(), {{0, 0}, {0.07f, 1}, {0.93f, 1}, {1, 0}}) +
                        Sample<float>(magazine_.Share(), {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}) +
                        Sample<float>(shot_.Share(), {{0.2f, 0}, {0.4f, 0.4f}, {0.8f, 0.4f}, {1, 0}});
  hold = Lerp(hold, kForLoading + sway, loading);
  const Hold recoil = held.Bolt ? Hold{{0, 0.006f, -0.06f}, {-4.5f, 0.5f, 1}}
                                : Hold{{0, 0, -0.022f}, {-0.9f, 0.5f * Wave(Now() * 3.7f), 0}};
  // WorkBolt and ChangeMagazine also move their parts of the weapon. C++ does not fix the order of
  // these arguments, so neither may rely on the other.
  held.Pose(hold + recoil * kick_ + Blows(), WorkBolt(held), ChangeMagazine(held));
}

Hold LongArmRig::Blows() const {
  // Each blow draws back before it lands, and both begin and end at an empty offset.
  return Sample<Hold>(butt_.Share(), {{0, {}},
                                      {0.18f, {{0.06f, 0, -0.04f}, {-12, -35, 20}}},
                                      {0.4f, {{-0.36f, 0.1f, 0.16f}, {6, -112, 0}}},
                                      {0.55f, {{-0.34f, 0.09f, 0.14f}, {6, -105, 0}}},
                                      {1, {}}}) +
         Sample<Hold>(thrust_.Share(), {{0, {}},
                                        {0.28f, {{0.03f, -0.02f, -0.14f}, {-2, -2, -10}}},
                                        {0.48f, {{-0.06f, 0.03f, 0.3f}, {-1, 0, 18}}},
                                        {0.62f, {{-0.06f, 0.03f, 0.28f}, {0, 0, 28}}},
                                        {1, {}}});
}

// Returns how far the right hand has left its grip.
Vec3 LongArmRig::WorkBolt(const Held& held) const {
  if (!held.Bolt) return kZero;
  // A slow reload is the same movement, held open in the middle.
  const float share = reload_.IsUnderWay()
                          ? Sample<float>(reload_.Share(), {{0, 0.2f}, {0.14f, 0.6f}, {0.86f, 0.6f}, {1, 1}})
                          : shot_.Share();
  // The handle is up before the bolt slides at 0.47, and goes down only after it is home at 0.74.
  // Keep these keys in step with those of drawn.
  const float lifted = Sample<float>(share, {{0.38f, 0}, {0.47f, 1}, {0.74f, 1}, {0.83f, 0}});
  const float drawn = Sample<float>(share, {{0.47f, 0}, {0.59f, 1}, {0.62f, 1}, {0.74f, 0}});
  const motti::Pose bolt{kForward * (-0.085f * drawn), FromAngles(0, 0, 80 * lifted)};
  Place(*held.Bolt, bolt.Position, bolt.Rotation);

  const Vec3 on_knob = bolt.ToWorld({0.065f, 0, 0.05f}) + Vec3(0.015f, -0.01f, -0.03f);
  const Vec3 on_clip{0.035f, 0.085f - 0.035f * ClipPress(), 0.03f};
  // The hand goes to the clip only once the bolt is open, and is back on the knob when it starts
  // to close.
  const Vec3 hand =
      Lerp(on_knob, on_clip, Sample<float>(reload_.Share(), {{0.14f, 0}, {0.2f, 1}, {0.8f, 1}, {0.86f, 0}}));
  return (hand - held.Weapon->Grip) * Sample<float>(share, {{0.22f, 0}, {0.38f, 1}, {0.83f, 1}, {1, 0}});
}

// Returns how far the left hand has left the fore-end.
Vec3 LongArmRig::ChangeMagazine(const Held& held) const {
  if (!held.Magazine) return kZero;
  const float share = magazine_.Share();
  // The magazine moves only between 0.2 and 0.8, while the hand is fully on it, from 0.2 to 0.82.
  const Vec3 away = Vec3(-0.2f, -0.3f, -0.12f) * Sample<float>(share, {{0.2f, 0}, {0.42f, 1}, {0.55f, 1}, {0.8f, 0}});
  held.Magazine->SetLocalPosition(away);
  const Vec3 on_magazine = held.Weapon->Magazine->GetBounds().Centre() + Vec3(-0.02f, -0.04f, 0) + away;
  // Needs a Fore: a weapon with a magazine but no place for the left hand would read an empty
  // optional.
  return (on_magazine - *held.Weapon->Fore) * Sample<float>(share, {{0.05f, 0}, {0.2f, 1}, {0.82f, 1}, {0.95f, 0}});
}

void PistolRig::Move(Animator& animator, const Held& held, const Hold& sway) {
  kick_ = KickAfter(kick_, Take(animator, "Fire"));
  // Keeps the sights up after a shot until the kick falls to 0.1, on the sixth frame after it.
  const float aim = aim_.Follow(animator.GetBool("Aim") || (kick_ > 0.1f && aim_.Weight() > 0), 0.18f);
  Hold ready = kPistolReady;
  // The revolver is known by its address, so a copy of it would not match. It is held on the left,
  // with x and yaw reversed.
  if (held.Weapon == &weapons::kRevolver) ready = {ready.At * Vec3(-1, 1, 1), ready.Angles * Vec3(1, -1, 1)};
  const Hold sighted{{0, -held.Weapon->Sight, 0.46f}};
  held.Pose(Lerp(ready + sway, sighted + sway * 0.1f, aim) + Hold{{0, 0.02f, -0.04f}, {-16, 0, 0}} * kick_);
}

void SaberRig::Move(Animator& animator, const Held& held, const Hold& sway) {
  static constexpr std::pair<std::string_view, Hold> kGuards[] = {
      {"AttackStrike", {{-0.2f, -0.24f, 0.52f}, {18, -48, -45}}},
      {"AttackStrikeAlt", {{0.36f, -0.22f, 0.5f}, {14, 42, 60}}},
      {"AttackRaise", {{0.3f, -0.03f, 0.5f}, {-88, 20, -25}}},
      {"AttackRaiseAlt", {{-0.12f, -0.02f, 0.4f}, {-50, -100, 40}}},
      {"Parry", {{0.26f, -0.02f, 0.46f}, {-14, -80, 80}}},
      {"CommandCharge", {{0.2f, -0.02f, 0.62f}, {-18, -8, 0}}},
  };
  const auto* guard = std::ranges::find_if(kGuards, [&](const auto& one) { return animator.GetBool(one.first); });
  // Relies on the two strikes coming first in kGuards. The order also settles which guard wins
  // when several flags are set.
  const bool striking = guard < kGuards + 2;
  const float haste = striking ? 0.28f + 0.12f * Clamp01(animator.GetFloat("AttackSpeed")) : 0.22f;
  // Guards are written as full holds but blended as offsets from the ready one: AttackStrike's x
  // of -0.2 becomes -0.33. With no flag set, the offset shrinks back to nothing.
  from_rest_ = Lerp(from_rest_, guard == std::end(kGuards) ? Hold{} : guard->second - kSaberReady, haste);
  held.Pose(kSaberReady + from_rest_ + sway);
}

void ClipRig::Advance(Animator& animator) {
  const float press = animator.GetBool("Reload") ? ClipPress() : 0;
  // The clip rests at y 0.015 and goes down to -0.02, the same 0.035 that the hand travels in
  // WorkBolt.
  animator.Self().SetLocalPosition({0, 0.015f - 0.035f * press, 0.035f});
}

void HeadRig::Advance(Animator& animator) {
  const float walking = walk_.Follow(animator.GetBool("Walk") && !animator.GetBool("Aim"), 0.3f);
  // Walking backwards counts like walking forwards: a WalkSpeed of -0.5 gives 0.8 of the full
  // rate. The stride also runs on at rest, where the faded weight hides it.
  stride_ += kFrameTime * kStridesPerSecond * Lerp(0.6f, 1.0f, std::abs(animator.GetFloat("WalkSpeed")));
  animator.Self().SetLocalPosition(rest_ + Vec3(0.014f * Wave(stride_), 0.022f * Wave(2 * stride_), 0) * walking);
}

}  // namespace motti
