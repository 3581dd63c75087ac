// A bunker: which side holds it, which of that side's men are inside, and its lamp. It changes hands with its
// stronghold.
#pragma once

#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class BunkerControl final : public Component {
 public:
  // Sends the men out when more than three are inside.
  void BunkerTroopUpdate();

  Side Faction = Side::kNone;  // nobody's bunker shelters nobody
  std::string BunkerName;
  float HP = 0;  // only shown
  List<Ref<Object>> SoldiersInBunkers;
  List<Ref<Object>> EntryWaypoints;  // men are sent out to the first
  Ref<Object> EntryCollider;         // its layer keeps the other side out
  Ref<Object> BunkerLight;

 private:
  void Started() override;
  Loop MainTimer();
};

}  // namespace motti
