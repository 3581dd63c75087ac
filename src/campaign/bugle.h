// The bugle calls of headquarters.
#pragma once

#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {

inline void SoundBugle(const Clip* SoundClips::*call) {
  SoundSources2D::Instance->PlayBugleSound(*SoundClips::Instance.*call, 0.25f);
}

}  // namespace motti
