// The player's ears: where they are, and how loud the game is.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace motti {

class Clip;
class Speaker;

// Sound is heard from the running listener that was switched on last.
class Listener final : public Component {
 public:
  // Both outlive scenes. A pause silences everything, while clips run on in game time.
  static float Volume();
  static void SetVolume(float volume);  // held within 0..1
  static bool IsPaused();
  static void SetPaused(bool paused);

 private:
  void SwitchedOn() override;
  void SwitchedOff() override;
};

// Keeps the playing speakers in step with game time. An idle speaker is on no list, and costs nothing.
class Hearing final : public Service {
 public:
  // Without a listener, the ears stay where the last one was.
  const Pose& Ear();
  // May hold some that have just stopped or been destroyed.
  std::span<const Ref<Speaker>> Playing() const { return playing_; }
  // One of a stand-in's takes. Its chance is the sound's own, so that a take drawn changes nothing in the rules.
  const Clip* TakeOf(const Clip& stand_in);
  // Every clip that has begun to play in this world, heard or not.
  const std::unordered_set<const Clip*>& Played() const { return played_; }

 private:
  friend class Listener;
  friend class Speaker;

  void BeginFrame() override;
  // Returns the serial of the speaker's new playback.
  std::uint64_t Follow(Speaker& speaker, const Clip& clip);

  std::vector<Ref<Speaker>> playing_;
  std::unordered_set<const Clip*> played_;
  std::vector<Ref<Listener>> listeners_;
  Pose ear_;
  Generator takes_chance_{0x5eed};
  std::uint64_t playbacks_begun_ = 0;
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace motti
