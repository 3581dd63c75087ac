// Sounds that are heard the same everywhere.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoundSources2D final : public Singleton<SoundSources2D> {
 public:
  // The sound is dropped when all three sources are busy.
  void PlaySound(const Clip* clip, float volume = 1, float pitch = 1);
  // For bugle calls and spoken lines: it cuts off the one before.
  void PlayBugleSound(const Clip* clip, float volume = 1, float pitch = 1);

  List<Ref<Speaker>> Sources;
  Ref<Speaker> BugleCallSource;
  Ref<Speaker> WindSource;
};

}  // namespace motti
