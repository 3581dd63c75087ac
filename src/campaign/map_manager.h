// The sector's name on the map view, and the stronghold that was tapped there last.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MapManager final : public Singleton<MapManager> {
 public:
  void UpdateMapText();

  Ref<Object> StrongholdMarked;
};

}  // namespace motti
