/*
 * Loads a mission of the campaign: its terrain and the forces of both sides go into the sandbox
 * fields of GameManager, and its briefing goes on the panel. In a campaign Created does this for
 * the current mission; Started sets the timer that hides the panel after 2 s.
 */
#include "campaign/mission_manager.h"

#include "platform/ui/widgets.h"
#include "shell/captions.h"
#include "shell/game_manager.h"

namespace motti {

void MissionManager::NewMission(int missionnr) {
  GameManager& game = *GameManager::Instance;
  // The number is used as the index into Missions as it stands, so it must be a valid one.
  const Mission& mission = Missions[missionnr];
  game.SandboxTerrainWater = mission.SandboxTerrainWater;
  game.SandboxTerrainHills = mission.SandboxTerrainHills;
  game.SandboxTerrainTrees = mission.SandboxTerrainTrees;

  // The player's side picks the variant, but each variant holds the forces of both sides, so the
  // loop fills in friend and enemy alike.
  const MissionVariant& variant = mission.PlayedAs(game.PlayerSide());
  for (const Side side : kBothSides) {
    const MissionForces forces = BySide(side, variant.Fin, variant.RUS);
    // The troop difference starts out equal to the number of soldiers.
    game.SandboxSoldiers(side) = game.SandboxTroopDifference(side) = forces.Soldiers;
    game.SandboxArtillery(side) = forces.Artillery;
    game.SandboxTanks(side) = forces.Tanks;
    game.SandboxVehicles(side) = forces.Vehicles;
    game.SandboxAirplanes(side) = forces.Airplanes;
  }
  DisplayNewMission(missionnr);
  MissionManagerUI->Show();
}

void MissionManager::DisplayNewMission(int missionnr) {
  const Mission& mission = Missions[missionnr];
  const MissionVariant& variant = mission.PlayedAs(PlayerSide());
  SetCaption(*MissionText,
             {"{}\n{}, Major General.", "{}\n{}, генерал-майор.", "{}\n{}, general de división.",
              "{}\n{}, Generalmajor.", "{}\n{}, kenraalimajuri."},
             variant.Briefing, variant.CommanderName);
  MissionRegionMonthYear->SetText(mission.Region + ", " + mission.Date + ".");
}

void MissionManager::DisableMissionManagerUI() { MissionManagerUI->Hide(); }

void MissionManager::Created() {
  GameManager& game = *GameManager::Instance;
  // Outside a campaign the panel is hidden at once and the sandbox fields keep their values.
  MissionManagerUI->SetShown(game.IsCampaign());
  if (game.IsCampaign()) NewMission(game.MissionCurrent);
}

void MissionManager::Started() { CallAfter<&MissionManager::DisableMissionManagerUI>(2); }

}  // namespace motti
