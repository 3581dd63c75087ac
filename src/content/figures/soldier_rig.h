// Moves a soldier's figure. A pose says where his hips, his feet and the thing he holds should be; the rig eases
// towards it, and the limbs reach for them.
#pragma once

#include <array>

#include "content/figures/soldier.h"
#include "platform/animation/animator.h"
#include "platform/animation/motion.h"

namespace motti {

class Slump;

// The objects are children of the armature. Pairs are left, then right.
struct SoldierJoints {
  using Pair = std::array<Object*, 2>;

  Object* Hips = nullptr;
  Object* Chest = nullptr;
  Object* Head = nullptr;
  Pair UpperArms{}, Forearms{}, Thighs{}, Shins{}, Boots{}, Skis{};
  Object* Aim = nullptr;  // holds the figure's hands, pistol and saber
  ModelView* Held = nullptr;
  Slump* Fall = nullptr;  // disabled while he lives
};

// How he holds his arms and trunk. Places are measured from the hips.
struct Carriage {
  Vec3 At = kZero;          // of what he holds
  Vec3 Angles = kZero;      // likewise
  Vec3 Chest = kZero;       // angles
  Vec3 RightShift = kZero;  // of the right hand from its grip, in the frame of what he holds
  float LeftFree = 0;       // 1 when the hand has let go
  float RightFree = 0;
};

struct Footing {
  Vec3 Hips = kZero;
  std::array<Vec3, 2> Feet{};
  float Splay = 0;  // how far the knees turn out
};

// A pose eased a share of the way to what is wanted every frame. Once a frame leaves it as it was, to the bit, the same
// set pose wanted at the same share would never change it again, and is not eased towards until another is wanted.
template <class T>
struct Easing {
  T Now{};
  const T* SettledOn = nullptr;  // one of the set poses
  float SettledShare = 0;
};

class SoldierRig final : public Rig {
 public:
  SoldierRig(const Outfit& outfit, const SoldierFigure& figure, const SoldierJoints& joints);

 private:
  struct Orders;
  using Swing = std::array<float, 2>;  // the wave of each leg's stride, left then right

  void Advance(Animator& animator) override;
  void Stopped(Animator& animator) override;

  // What every figure asks every frame, seen or not, is built into Advance.
  [[gnu::always_inline]] inline void Pace(const Animator& animator, const Orders& orders);
  void Take(const HandWeapon* thing);
  [[gnu::always_inline]] inline const HandWeapon* ChooseHeld(const Orders& orders) const;
  bool IsPoling() const;
  [[gnu::always_inline]] inline const Footing& ChooseFooting(const Orders& orders) const;
  // One of the set carriages, or `worked` once this frame's has been worked out in it.
  [[gnu::always_inline]] inline const Carriage& ChooseCarriage(const Orders& orders, Carriage& worked) const;
  const Carriage& WithLongArm(const Orders& orders, Carriage& worked) const;
  const Carriage& WithSaber(const Orders& orders, Carriage& worked) const;

  Swing Swinging() const;
  Footing Striding(const Swing& swing) const;
  Vec3 HeldAt(const Footing& footing) const;
  void PoseHeld(const Footing& footing);
  void PoseLegs(const Footing& footing);
  void PoseTrunk(const Footing& footing, const Swing& swing);
  Vec3 FreeHand(int side, const Swing& stride) const;

  // Where the animator keeps what is read of it every frame.
  struct Slots {
    Animator::Slot AimCrouching;
    Animator::Slot Aim;
    Animator::Slot BayonetCharge;
    Animator::Slot SaberCharge;
    Animator::Slot AxeSwing;
    Animator::Slot Saber;
    Animator::Slot SaberAttack;
    Animator::Slot ArtilleristAttack;
    Animator::Slot Riding;
    Animator::Slot Sitting;
    Animator::Slot MusketLoaded;
    Animator::Slot WalkSpeed;
  };

  Outfit outfit_;
  SoldierFigure figure_;
  SoldierJoints joints_;
  const HandWeapon* held_ = nullptr;
  Easing<Carriage> carriage_;
  Easing<Footing> footing_;
  KeptTurn held_turn_;
  KeptTurn lean_;
  KeptTurn facing_;  // the chest's
  KeptTurn hips_turn_;
  Stroke reload_;
  Stroke blow_;
  float speed_ = 0;   // m/s
  float stride_ = 0;  // in double paces
  float clock_ = 0;   // seconds
  float slack_ = 0;   // 1 when dead
  Vec3 last_position_ = kZero;
  Slots slots_;
};

}  // namespace motti
