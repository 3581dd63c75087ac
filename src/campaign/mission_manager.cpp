#include "campaign/mission_manager.h"

#include "shell/game_manager.h"

namespace motti {

void MissionManager::NewMission(int missionnr) {
  GameManager& game = *GameManager::Instance;
  const Mission& mission = Missions[missionnr];
  game.SandboxTerrainWater = mission.SandboxTerrainWater;
  game.SandboxTerrainHills = mission.SandboxTerrainHills;
  game.SandboxTerrainTrees = mission.SandboxTerrainTrees;

  const MissionVariant& variant = mission.PlayedAs(game.PlayerSide());
  for (const Side side : kBothSides) {
    const MissionForces forces = BySide(side, variant.Fin, variant.RUS);
    game.SandboxSoldiers(side) = game.SandboxTroopDifference(side) = forces.Soldiers;
    game.SandboxArtillery(side) = forces.Artillery;
    game.SandboxTanks(side) = forces.Tanks;
    game.SandboxVehicles(side) = forces.Vehicles;
    game.SandboxAirplanes(side) = forces.Airplanes;
  }
}

void MissionManager::Created() {
  if (GameManager::Instance->IsCampaign()) NewMission(GameManager::Instance->MissionCurrent);
}

}  // namespace motti
