// The rigs that move what the player holds. player_hands.h lists the parameters of each.
#pragma once

#include <vector>

#include "content/figures/held.h"
#include "platform/animation/animator.h"
#include "platform/animation/motion.h"

namespace motti {

// Sways whichever of its things is shown with his breath and his step, and brings a new one up from below.
class HandsRig : public Rig {
 public:
  // `muzzle`, if given, is kept at the muzzle of the thing in hand.
  explicit HandsRig(std::vector<Held> things, Object* muzzle = nullptr) : things_(std::move(things)), muzzle_(muzzle) {}

 protected:
  // Poses the thing in hand. `sway` is to be added to its hold.
  virtual void Move(Animator& animator, const Held& held, const Hold& sway) = 0;
  virtual void Taken() {}

 private:
  void Advance(Animator& animator) final;

  std::vector<Held> things_;
  Object* muzzle_;
  const Held* held_ = nullptr;
  Stroke raise_;
  float pace_ = 0;  // 0 at rest, 1 at a walk
  float stride_ = 0;
};

class LongArmRig final : public HandsRig {
 public:
  using HandsRig::HandsRig;

 private:
  void Move(Animator& animator, const Held& held, const Hold& sway) override;
  void Taken() override;
  void Listen(Animator& animator, const Held& held);
  Hold Blows() const;
  Vec3 WorkBolt(const Held& held) const;
  Vec3 ChangeMagazine(const Held& held) const;

  Fade aim_;
  Fade hip_fire_;
  Stroke shot_;
  Stroke reload_;
  Stroke magazine_;
  Stroke butt_;
  Stroke thrust_;
  float kick_ = 0;
};

class PistolRig final : public HandsRig {
 public:
  using HandsRig::HandsRig;

 private:
  void Move(Animator& animator, const Held& held, const Hold& sway) override;

  Fade aim_;
  float kick_ = 0;
};

class SaberRig final : public HandsRig {
 public:
  using HandsRig::HandsRig;

 private:
  void Move(Animator& animator, const Held& held, const Hold& sway) override;

  Hold from_rest_;
};

// Only carries a thing.
class ToolRig final : public HandsRig {
 public:
  ToolRig(const Held& tool, const Hold& hold) : HandsRig({tool}), hold_(hold) {}

 private:
  void Move(Animator&, const Held& held, const Hold& sway) override { held.Pose(hold_ + sway); }

  Hold hold_;
};

// Presses a charger clip down into the rifle, over and over.
class ClipRig final : public Rig {
  void Advance(Animator& animator) override;
};

class HeadRig final : public Rig {
 public:
  explicit HeadRig(Vec3 rest) : rest_(rest) {}

 private:
  void Advance(Animator& animator) override;

  Vec3 rest_;
  Fade walk_;
  float stride_ = 0;
};

}  // namespace motti
