// What rigs are written with: fades between poses, key frames, timed movements and limbs that reach for a point.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/core/kept_turn.h"
#include "platform/core/maths.h"
#include "platform/core/world.h"

namespace motti {

// Starts and ends gently; `share` is held within 0..1.
constexpr float Eased(float share) { return Squared(Clamp01(share)) * (3 - 2 * Clamp01(share)); }

// A sine wave that repeats once for each whole number.
inline float Wave(float turns) { return std::sin(2 * kPi * turns); }

// The weight of a pose that comes and goes.
class Fade {
 public:
  // Moves on by one frame, and returns the eased weight.
  float Follow(bool on, float seconds);
  float Weight() const { return Eased(share_); }

 private:
  float share_ = 0;
};

// A movement that runs once from 0 to 1.
class Stroke {
 public:
  void Start() { before_ = share_ = 0; }
  // Starts it in the frame in which `wanted` turns true.
  void StartOn(bool wanted) {
    if (wanted && !wanted_) Start();
    wanted_ = wanted;
  }
  // Moves on by one frame. Every figure does so every frame, seen or not.
  void Advance(float seconds) {
    before_ = share_;
    share_ = std::min(1.0f, share_ + kFrameTime / seconds);
  }

  bool IsUnderWay() const { return share_ < 1; }
  float Share() const { return share_; }
  // Whether the last frame crossed this moment, which lies in (0, 1].
  bool Passed(float moment) const { return before_ < moment && moment <= share_; }

 private:
  float before_ = 1;
  float share_ = 1;
  bool wanted_ = false;
};

template <class T>
struct Key {
  float At;
  T Value;
};

// Eases from key to key. The keys are in order, and the first and last hold beyond the ends.
template <class T>
T Sample(float at, std::initializer_list<Key<T>> keys) {
  const Key<T>* from = keys.begin();
  for (const Key<T>& to : keys) {
    if (at < to.At) {
      return from == &to ? to.Value : Lerp(from->Value, to.Value, Eased((at - from->At) / (to.At - from->At)));
    }
    from = &to;
  }
  return from->Value;
}

// Two bones, each of which hangs along its own -y.
struct Limb {
  Quat Upper;
  Vec3 Joint;
  Quat Lower;
  Vec3 End;  // short of the target when that is out of reach
};

// Bends a limb from `root` to `target`, with the joint, and each bone's +z, towards `bend`.
Limb Reach(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 bend);

}  // namespace motti
