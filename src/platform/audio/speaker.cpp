#include "platform/audio/speaker.h"

#include "platform/audio/listener.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace motti {
namespace {

// Keeps a one-shot from lasting for ever at a pitch of zero.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;
// A machine gun's older shots are lost under the newer ones anyway.
constexpr int kMostOneShots = 4;

}  // namespace

void Speaker::Play() {
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.IsOneShot; });
  Begin(Clip, 1, false);
}

void Speaker::PlayOnce(const motti::Clip* clip, float volume) {
  if (clip && !clip->Takes().empty()) clip = Use<Hearing>().TakeOf(*clip);
  if (std::ranges::count(playbacks_, true, &Playback::IsOneShot) >= kMostOneShots) {
    playbacks_.erase(std::ranges::find(playbacks_, true, &Playback::IsOneShot));
  }
  Begin(clip, volume, true);
}

bool Speaker::IsInaudible() const { return Carry(Use<Hearing>().Ear().Position) <= 0; }

float Speaker::Carry(Vec3 ear) const {
  if (!Positional) return 1;
  const float distance = Distance(Position(), ear);
  if (!(distance < MaxDistance)) return 0;
  // Inverse distance, eased down to nothing at the edge so that no sound ends abruptly there.
  return MinDistance / std::max(distance, MinDistance) * (1 - Squared(Squared(distance / MaxDistance)));
}

float Speaker::Rate() const { return std::min(kHighestPitch, std::max(kLowestPitch, Pitch)); }

void Speaker::SwitchedOn() {
  if (PlaysWhenSwitchedOn) Play();
}

void Speaker::Begin(const motti::Clip* clip, float volume, bool one_shot) {
  if (!clip) RaiseFault(fmt::format("the speaker of \"{}\" was given no clip", Self().Name()));
  if (!IsEnabled() || !Self().IsActive()) return;
  playbacks_.push_back(
      {.Of = clip, .Serial = Use<Hearing>().Follow(*this, *clip), .Volume = volume, .IsOneShot = one_shot});
}

void Speaker::Advance(float seconds) {
  for (Playback& playback : playbacks_) {
    playback.Elapsed += seconds * Rate();
    if (Loops && !playback.IsOneShot) playback.Elapsed = std::fmod(playback.Elapsed, playback.Of->Length());
  }
  std::erase_if(playbacks_, [this](const Playback& playback) {
    return playback.Elapsed >= playback.Of->Length() || (!playback.IsOneShot && playback.Of != Clip);
  });
}

}  // namespace motti
