// One thing in the player's hands, with the gloves that hold it and the sleeves that lead out of the picture.
#pragma once

#include "common/side.h"
#include "content/figures/hand_weapon.h"
#include "platform/core/object.h"

namespace motti {

// Where it is held, as seen from the eyes.
struct Hold {
  Vec3 At = kZero;
  Vec3 Angles = kZero;

  friend Hold operator+(const Hold& a, const Hold& b) { return {a.At + b.At, a.Angles + b.Angles}; }
  friend Hold operator-(const Hold& a, const Hold& b) { return {a.At - b.At, a.Angles - b.Angles}; }
  friend Hold operator*(const Hold& hold, float by) { return {hold.At * by, hold.Angles * by}; }
};

class Held {
 public:
  enum class Hand { kRight, kLeft };

  Held(Object& parent, const HandWeapon& weapon, Side side, Hand hand = Hand::kRight);

  // The shifts take the hands away from their grips, in the weapon's frame.
  void Pose(const Hold& hold, Vec3 grip_shift = kZero, Vec3 fore_shift = kZero) const;

  const HandWeapon* Weapon;
  Object* Root;  // never moves; shows and hides all of it
  Object* Body;
  Object* Bolt = nullptr;
  Object* Magazine = nullptr;
  Object* Bayonet = nullptr;

 private:
  struct Arm {
    Object* Glove = nullptr;
    Object* Sleeve = nullptr;
    Vec3 Wrist = kZero;  // within the glove
    Vec3 Elbow = kZero;  // from the eyes
  };
  void PoseArm(const Arm& arm, Vec3 grip) const;

  Arm main_;
  Arm other_;
};

}  // namespace motti
