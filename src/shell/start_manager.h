// Prepares a battle for the player: puts him at his start, restores his campaign, and applies his difficulty and
// branch.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class StartManager final : public Singleton<StartManager> {
 public:
  void PlayerStartLocationSet();

  List<Ref<Object>>& SectorStartLocations(Side side) {
    return BySide(side, FinlandSectorStartLocations, RussianSectorStartLocations);
  }
  List<Ref<Object>>& PilotStartLocations(Side side) {
    return BySide(side, FinlandPilotStartLocations, RussianPilotStartLocations);
  }

  Ref<Object> Player;
  List<Ref<Object>> FinlandSectorStartLocations;  // indexed by the start sector's number itself
  List<Ref<Object>> RussianSectorStartLocations;
  List<Ref<Object>> FinlandPilotStartLocations;
  List<Ref<Object>> RussianPilotStartLocations;
  bool UserPlayerSceneLoc = false;  // he stays where the scene has put him
  bool Snowbound = false;           // the map lies in snow, whatever the ground of the mission that he came from

 private:
  void Created() override;
  void Started() override;
  void SetArmyBranch();
};

}  // namespace motti
