/*
 * Gives sixteen slots 100 health each and averages over the whole list, so eight slots at 0 make
 * 50.
 */
#include "infantry/formations/formation_stats.h"

namespace motti {

void FormationStats::FormationHealthUpdate() {
  float total = 0;
  for (const float health : SoldierHealth) total += health;
  FormationHealth = total / SoldierHealth.Count();
}

void FormationStats::Started() {
  SoldierHealth = List<float>::Filled(kSlots, 100);
  FormationMorale = random::Float(90, 100);
}

}  // namespace motti
