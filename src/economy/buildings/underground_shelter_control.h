// A dugout in which a stronghold raises men.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class UndergroundShelterControl final : public Component {
 public:
  // Sends the men out when more than three are inside.
  void BunkerTroopUpdate();

  Side Faction = Side::kNone;
  List<Ref<Object>> SoldiersInBunkers;
  List<Ref<Object>> EntryWaypoints;  // men are sent out to the first
  Ref<Object> EntryCollider;
};

}  // namespace motti
