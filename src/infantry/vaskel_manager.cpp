/*
 * Moves the sniper to a randomly picked start location, or leaves him where he is if none are
 * listed.
 */
#include "infantry/vaskel_manager.h"

namespace motti {

void VaskelManager::SetRandomVaskelStartLocation() {
  if (!VaskelStartLocations.IsEmpty()) Vaskel->SetPosition(random::Pick(VaskelStartLocations)->Position());
}

}  // namespace motti
