// What every fixed map places on its ground and tells the managers about. Call BeginBattle first.
#pragma once

#include <string_view>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class StrongpointControl;
struct Mission;

// A fixed map is entered in whatever mission the campaign has reached, so every row of the table describes it.
void SetEveryMission(const Mission& mission);

// Enters a stronghold in its sector's lists, as held by its side from the start.
void RegisterStronghold(StrongpointControl& stronghold, int sector, std::string_view name);

// Where the side's player begins on foot from that start sector, and where its pilots do. The first call of either
// also serves for every start that is not set.
void SetStart(Side side, int start_sector, Vec3 place, float heading);
void SetPilotStart(Side side, Vec3 place, float heading);

}  // namespace motti
