// Strongholds.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class StrongpointControl;

// Makes the object a stronghold that the side holds at first: its flag pole, its volume and its marks on the map.
StrongpointControl& MakeStronghold(Object& root, Side holder);

namespace templates {

// The bases of a generated battle.
extern const Template kStrongholdFinland;
extern const Template kStrongholdSoviet;
// Where recruits gather, and riders are raised.
extern const Template kCavalryCampFinland;
extern const Template kCavalryCampSoviet;

}  // namespace templates
}  // namespace motti
