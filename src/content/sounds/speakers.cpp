#include "content/sounds/speakers.h"

#include "platform/core/object.h"

namespace motti {
namespace {

struct Reach {
  float Volume;
  float MinDistance;
  float MaxDistance;
  float Gain = 1;
};

// The mix is a ladder. At one distance a shot stands over a shout, and a shout over a vehicle's engine; the player's
// own shots and the blasts close to him stand over all, and wind lies under all. Airplanes and locomotives are louder
// than a man and carry further than his voice. Close by a voice is quieter than a shot, so that the man beside
// the player shouts under his rifle.
constexpr Reach ReachOf(SoundKind kind) {
  switch (kind) {
    case SoundKind::kShot:
      return {0.8, 11, 800};
    // Guns and blasts are at their loudest only close by, so that a large battle stays below full scale.
    case SoundKind::kCannon:
      return {0.8, 30, 2500};
    case SoundKind::kBlast:
      return {0.9, 22, 2000};
    case SoundKind::kWhistle:
      return {0.8, 25, 300};
    case SoundKind::kVoice:
      return {0.75, 7.5, 150};
    case SoundKind::kFootsteps:
      return {0.1, 3, 30, kFootstepGain};
    case SoundKind::kHooves:
      return {0.7, 5, 90};
    // The rules set an engine's volume by its load, so the content's say goes into the gain.
    case SoundKind::kEngine:
      return {0.7, 9, 350, 0.45};
    case SoundKind::kBigEngine:
      return {0.8, 30, 1200, 0.6};
    case SoundKind::kSignal:
      return {0.9, 45, 1800};
    case SoundKind::kAmbience:
      return {0.7, 4, 70};
    case SoundKind::kFlat:
      break;
  }
  return {1, 0, 0};
}

}  // namespace

Speaker& AddSpeaker(Object& object, SoundKind kind) {
  const Reach reach = ReachOf(kind);
  Speaker& speaker = object.Add<Speaker>();
  speaker.Volume = reach.Volume;
  speaker.Gain = reach.Gain;
  speaker.MinDistance = reach.MinDistance;
  speaker.MaxDistance = reach.MaxDistance;
  // Everything in the field shares one priority, so that the loudest are heard; the player's own sounds come first.
  if (kind == SoundKind::kFlat) {
    speaker.Positional = false;
    speaker.Priority = 0;
  }
  return speaker;
}

Speaker& AddSpeaker(Object& object, SoundKind kind, const Clip& clip) {
  Speaker& speaker = AddSpeaker(object, kind);
  speaker.Clip = &clip;
  speaker.Loops = clip.IsLoop();
  return speaker;
}

Speaker& AddSound(Object& object, SoundKind kind, const Clip& clip) {
  Speaker& speaker = AddSpeaker(object, kind, clip);
  speaker.PlaysWhenSwitchedOn = true;
  // Outside a template or a scene, it has been switched on already.
  if (speaker.IsRunning()) speaker.Play();
  return speaker;
}

}  // namespace motti
