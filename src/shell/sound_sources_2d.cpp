/*
 * Plays effects on the first idle speaker of a small pool, and bugle calls on a speaker reserved
 * for them.
 */
#include "shell/sound_sources_2d.h"

#include "platform/audio/speaker.h"

namespace motti {
namespace {

// Volume and pitch stay on a speaker after a sound, so both are set anew before each one.
void PlayOn(Speaker& source, const Clip* clip, float volume, float pitch) {
  source.Volume = volume;
  source.Pitch = pitch;
  source.PlayOnce(clip);
}

}  // namespace

void SoundSources2D::PlaySound(const Clip* clip, float volume, float pitch) {
  for (const Ref<Speaker>& source : Sources) {
    if (!source->IsPlaying()) return PlayOn(*source, clip, volume, pitch);
  }
}

void SoundSources2D::PlayBugleSound(const Clip* clip, float volume, float pitch) {
  BugleCallSource->Stop();
  PlayOn(*BugleCallSource, clip, volume, pitch);
}

}  // namespace motti
