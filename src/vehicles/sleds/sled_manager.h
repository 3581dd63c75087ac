// The sled that is on offer to the player, or ridden by him.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SledManager final : public Singleton<SledManager> {
 public:
  Ref<Object> ActiveSled;
  bool DogsAreFree = false;  // the reindeer are unhitched, so no sled moves
};

}  // namespace motti
