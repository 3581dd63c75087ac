#pragma once

#include "platform/core/list.h"

namespace motti {

struct Battle;
enum class TerrainType;

// The high commands, the registries of strongholds, the missions and their panels.
void AddCampaign(const Battle& battle);

List<TerrainType> MissionTerrainTypes();

}  // namespace motti
