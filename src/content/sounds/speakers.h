// Speakers for templates, with volumes and ranges that sit well together:
//   gun.CannonAudioSource = AddSpeaker(barrel, SoundKind::kCannon);
//   AddSound(fire, SoundKind::kAmbience, clips::kFireBurning);
#pragma once

#include "platform/audio/speaker.h"

namespace motti {

enum class SoundKind {
  kShot,       // small arms and machine guns
  kCannon,     // guns, mortars and rockets
  kBlast,      // explosions and crashes
  kWhistle,    // a round in flight
  kVoice,      // shouts, and a musician's playing
  kFootsteps,  // a soldier's
  kHooves,     // horses and sleds
  kEngine,     // on land
  kBigEngine,  // airplanes and locomotives
  kSignal,     // horns and bells
  kAmbience,   // fires, radios, work, machinery and animals
  kFlat,       // heard the same everywhere
};

// The rules keep the volume of footsteps near a tenth.
inline constexpr float kFootstepGain = 5;
// The player's own shots and calls, which the rules play at 0.7 to 1, stand out of a battle around him.
inline constexpr float kOwnGain = 1.25f;

// Silent until it is told to play.
Speaker& AddSpeaker(Object& object, SoundKind kind);
// The same with a clip of its own, which it repeats if the clip is a loop.
Speaker& AddSpeaker(Object& object, SoundKind kind, const Clip& clip);
// Plays the clip, once or as a loop, whenever the object is shown or the speaker enabled.
Speaker& AddSound(Object& object, SoundKind kind, const Clip& clip);

}  // namespace motti
