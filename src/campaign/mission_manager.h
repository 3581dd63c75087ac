// The missions of a campaign. It copies the current one's ground and forces into the game record before the battle
// is laid out, and shows its briefing.
#pragma once

#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

struct MissionForces {
  int Soldiers = 0;
  int Artillery = 0;
  int Tanks = 0;
  int Vehicles = 0;
  int Airplanes = 0;
};

// What differs with the side that the player is on.
struct MissionVariant {
  MissionForces Fin;
  MissionForces RUS;
  std::string Briefing;
  std::string CommanderName;
};

struct Mission {
  const MissionVariant& PlayedAs(Side side) const { return side == Side::kFinnish ? AsFinnish : AsSoviet; }

  std::string Region;
  std::string Date;
  float SandboxTerrainWater = 0;
  float SandboxTerrainHills = 0;
  float SandboxTerrainTrees = 0;
  MissionVariant AsFinnish;
  MissionVariant AsSoviet;
};

class MissionManager final : public Singleton<MissionManager> {
 public:
  void NewMission(int missionnr);
  void DisplayNewMission(int missionnr);
  void DisableMissionManagerUI();

  Ref<Object> MissionManagerUI;
  Ref<Text> MissionRegionMonthYear;
  Ref<Text> MissionText;
  List<Mission> Missions;

 private:
  void Created() override;
  void Started() override;
};

}  // namespace motti
