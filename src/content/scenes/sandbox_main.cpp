// The generated battlefield, on which every campaign mission and sandbox battle is fought.
#include "common/sectors.h"
#include "content/campaign/strongholds.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/terrain/ground.h"
#include "player/hospital_manager.h"
#include "sandbox/sandbox_unit_spawner.h"
#include "sandbox/sandbox_unit_spawner_500.h"
#include "shell/game_manager.h"
#include "shell/start_manager.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

template <class Builder>
void BuildGeneratedBattle() {
  const Battle battle = BeginBattle();
  WarManager::Instance->ActiveSector = sectors::kSandbox;
  AddSector(sectors::kSandbox, {0, 0}, {6000, 6000});
  Terrain& master = AddGeneratedField();

  // He waits above any hill until the builder takes him to his base.
  StartManager::Instance->UserPlayerSceneLoc = true;
  battle.Player.SetPose({0, 40, 0}, FromHeading(PlayerSide() == Side::kFinnish ? 180 : 0));
  for (const Side side : kBothSides) {
    for (int base = 0; base < 3; ++base) {
      HospitalManager::Instance->FieldHospitals(side, sectors::kSandbox).Add(NewObject("FieldHospital"));
    }
  }

  BattleBuilder& builder = NewObject("Builder").Add<Builder>();
  builder.TerrainMain = master;
  builder.StrongholdFinlandPrefab = &templates::kStrongholdFinland;
  builder.StrongholdSovietPrefab = &templates::kStrongholdSoviet;
}

}  // namespace

void BuildSandboxMain() { BuildGeneratedBattle<SandboxUnitSpawner>(); }

void BuildSandboxOld() { BuildGeneratedBattle<SandboxUnitSpawner500>(); }

}  // namespace motti
