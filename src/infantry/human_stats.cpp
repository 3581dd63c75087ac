/*
 * Rolls three of a man's figures at the start; Health stays 100.
 */
#include "infantry/human_stats.h"

namespace motti {

void HumanStats::Started() {
  Energy = random::Int(90, 101);
  Loyalty = random::Int(40, 81);
  Value = random::Int(50, 151);
}

}  // namespace motti
