#pragma once

#include <vector>

#include "artillery/crewed_weapon.h"
#include "content/infantry/specialists.h"
#include "infantry/human_stats.h"
#include "platform/physics/body.h"
#include "support/battle_test.h"

namespace motti {

class ArtilleryTest : public BattleTest {
 protected:
  // Any object will do for a crew, and this one does not wander off or fight.
  template <class Weapon>
  static Weapon& Crewed(const Template& kind, float x, float z, float heading = 0) {
    Weapon& weapon = *Place(kind, x, z, heading).Get<Weapon>();
    weapon.TakePost(CrewPost::kGunner, NewObject("Gunner"));
    return weapon;
  }

  // A man who stays where he is, and harms nobody.
  Object& Dummy(Side side, float x, float z, float health = 100) {
    Object& man = Place(*BySide(side, &templates::kDoctorFinnish, &templates::kDoctorSoviet), x, z);
    man.Get<Body>()->SetKinematic(true);
    Wait(0.1f);
    man.Get<HumanStats>()->Health = health;
    return man;
  }

  // Everything that `slot` comes to hold within that time.
  std::vector<Ref<Object>> Collect(const Ref<Object>& slot, float seconds) {
    std::vector<Ref<Object>> seen;
    Ref<Object> last = slot;
    WaitUntil(seconds, [&] {
      if (slot && slot != last) seen.push_back(last = slot);
      return false;
    });
    return seen;
  }
};

}  // namespace motti
