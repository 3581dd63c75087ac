/*
 * Wounds whoever enters the trigger of the wire. A soldier's wound is dealt by the bound
 * BarbedWireControl and scaled by its DamageFactor, while the player's is drawn here without that
 * factor.
 */
#include "artillery/mines/barbed_wire_control.h"

#include "artillery/blast.h"
#include "common/tags.h"

namespace motti {

void BarbedWireControl::SoldierHitBarbedWire(const Object& soldier) const {
  // Either amount is equally likely, so a factor of 0.5 wounds by 50 or by 25.
  WoundSoldier(soldier, DamageFactor * (random::Chance(0.5f) ? 100 : 50));
}

void BarbedWireDetect::Entered(Object& other) {
  if (tags::SideOfSoldier(other.GetTag()) != Side::kNone) {
    RefBarbedWireControl->SoldierHitBarbedWire(other);
  } else if (other.HasTag(tags::kPlayer)) {
    WoundPlayer(static_cast<float>(random::Int(5, 16)));
  }
}

}  // namespace motti
