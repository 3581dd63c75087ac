/*
 * Keeps the volume, pause, listeners and playing speakers of a world in its Hearing service.
 * Follow puts a speaker on the list, and BeginFrame advances it and drops it once it stops.
 */
#include "platform/audio/listener.h"

#include "platform/audio/speaker.h"

namespace motti {

float Listener::Volume() { return Use<Hearing>().volume_; }

void Listener::SetVolume(float volume) { Use<Hearing>().volume_ = Clamp01(volume); }

bool Listener::IsPaused() { return Use<Hearing>().paused_; }

void Listener::SetPaused(bool paused) { Use<Hearing>().paused_ = paused; }

void Listener::SwitchedOn() { Use<Hearing>().listeners_.emplace_back(this); }

void Listener::SwitchedOff() {
  Hearing& hearing = Use<Hearing>();
  // Called for its side effect: it stores the last listener's pose before that listener leaves the
  // list.
  hearing.Ear();
  std::erase(hearing.listeners_, Ref<Listener>(this));
}

const Pose& Hearing::Ear() {
  while (!listeners_.empty() && !listeners_.back()) listeners_.pop_back();
  if (!listeners_.empty()) ear_ = listeners_.back()->Self().WorldPose();
  return ear_;
}

void Hearing::BeginFrame() {
  std::erase_if(playing_, [](const Ref<Speaker>& speaker) {
    if (!speaker) return true;
    speaker->Advance(kFrameTime);
    speaker->followed_ = speaker->IsPlaying();
    return !speaker->followed_;
  });
}

const Clip* Hearing::TakeOf(const Clip& stand_in) {
  const std::span<const Clip* const> takes = stand_in.Takes();
  return takes[takes_chance_.Int(0, static_cast<int>(takes.size()))];
}

std::uint64_t Hearing::Follow(Speaker& speaker, const Clip& clip) {
  // The flag keeps a speaker that is restarted while playing from being listed twice, which would
  // advance it twice a frame.
  if (!std::exchange(speaker.followed_, true)) playing_.emplace_back(speaker);
  played_.insert(&clip);
  return ++playbacks_begun_;
}

}  // namespace motti
