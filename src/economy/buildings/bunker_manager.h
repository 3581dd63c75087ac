// Knows the bunker that the player is in, and sends men out of bunkers. The first man listed always stays.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BunkerManager final : public Singleton<BunkerManager> {
 public:
  static constexpr int kRoomFor = 3;  // more men than this are a crowd

  // Out of the player's bunker.
  void TroopsLeaveBunkerCommand();
  // Out of that bunker or shelter.
  void TroopsLeaveFleeBunker(Object& bunker);

  Ref<Object> ActiveBunker;
};

}  // namespace motti
