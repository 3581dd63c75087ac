// One phrase in several recordings.
#pragma once

#include "platform/core/core.h"

namespace motti {

struct Takes {
  // Counted from 1.
  const Clip* Take(int number) const { return Clips[number - 1]; }

  List<const Clip*> Clips;
};

}  // namespace motti
