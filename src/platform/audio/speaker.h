// A speaker is a source of sound: it plays its own clip, and any number of one-shots over it. What it reports follows
// from game time and distance alone, so the rules run the same with or without a sound device.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace motti {

// One clip on its way through a speaker.
struct Playback {
  const Clip* Of = nullptr;
  std::uint64_t Serial = 0;  // never given out twice in a world
  float Elapsed = 0;         // seconds into the clip
  float Volume = 1;          // times the speaker's
  bool IsOneShot = false;
};

class Speaker final : public Component {
 public:
  // Starts Clip from its beginning. A null clip is a fault; a hidden or disabled speaker stays silent.
  void Play();
  // A stand-in plays one of its takes.
  void PlayOnce(const motti::Clip* clip, float volume = 1);
  // Ends the one-shots too, as does switching the speaker off.
  void Stop() { playbacks_.clear(); }
  // True also during one-shots.
  bool IsPlaying() const { return !playbacks_.empty(); }
  // Beyond MaxDistance of the listener.
  bool IsInaudible() const;

  // The share of its volume that is left at that place.
  float Carry(Vec3 ear) const;
  // Pitch, within what can be played.
  float Rate() const;
  std::span<const Playback> Playbacks() const { return playbacks_; }

  const motti::Clip* Clip = nullptr;  // changing it ends the old one within a frame
  float Volume = 1;                   // heard within 0..1; like Pitch, it acts on what is already playing
  float Pitch = 1;
  float Gain = 1;      // times Volume: the content's say in the mix where the rules set the volume
  bool Loops = false;  // Clip only, never a one-shot
  bool PlaysWhenSwitchedOn = false;
  bool Positional = true;  // otherwise heard the same everywhere
  float MinDistance = 5;   // metres; full volume up to here
  float MaxDistance = 300;
  int Priority = 128;  // 0..255; the lower number wins when voices run short

 private:
  friend class Hearing;

  void SwitchedOn() override;
  void SwitchedOff() override { Stop(); }

  void Begin(const motti::Clip* clip, float volume, bool one_shot);
  void Advance(float seconds);

  std::vector<Playback> playbacks_;
  bool followed_ = false;  // it is on Hearing's list
};

}  // namespace motti
