/*
 * Sets up and takes down the world that battle tests run in. Begin drops any earlier world, makes
 * a new one from the seed and the game's scenes plus "Field", and loads scene 0 so that the game
 * record exists. It fills in that record, then loads the field, which BuildField assembles.
 * TearDown turns faults counted by the world into a test failure.
 */
#include "support/battle_test.h"

#include "campaign/win_manager.h"
#include "common/sectors.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/terrain/ground.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "shell/start_manager.h"
#include "shell/war_manager.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_mod_manager.h"

namespace motti {
namespace {

void BuildField(float ground) {
  const Battle battle = BeginBattle();
  WarManager::Instance->ActiveSector = sectors::kSandbox;
  AddSector(sectors::kSandbox, {0, 0}, {6000, 6000});
  StartManager::Instance->UserPlayerSceneLoc = true;
  battle.Player.SetPosition(kUp * ground);
  // StartHeight is a share of the full height, so kTerrainDepth is added before dividing; the
  // surface then lies at y = ground.
  Terrain& field = AddTerrain("Field", {-500, -500},
                              {.Size = {1000, kTerrainHeight, 1000},
                               .HeightResolution = 513,
                               .GroundResolution = 512,
                               .DetailResolution = 512,
                               .StartHeight = (kTerrainDepth + ground) / kTerrainHeight});
  // A field without strongholds would be won at once.
  battle.Managers.Get<WinManager>()->SectorWon = true;
  TerrainCraterManager::Instance->ActiveCraterTerrain = field;
  TerrainModManager::Instance->TerrainMain = field;
}

}  // namespace

void BattleTest::Begin(Side side, const std::function<void(GameManager&)>& choose) {
  // Lets a test call Begin again: the old world's faults are checked before it goes.
  BattleTest::TearDown();
  std::vector<Scene> scenes = GameScenes();
  scenes.push_back({"Field", [] { BuildField(kGround); }});
  world_.emplace(WorldOptions{.Seed = seed_, .Scenes = std::move(scenes), .StoreFile = store_file_});
  LoadScene(0);
  world_->Advance();

  GameManager& game = *GameManager::Instance;
  game.GameMode = GameMode::kSandbox;
  game.SandboxTerrainType = TerrainType::kSnow;
  game.Mode = Difficulty::kNormal;
  game.ArmyBranchType = ArmyBranch::kInfantry;
  game.UnionFaction = side == Side::kSoviet;
  // Runs after the defaults, so that it can override them.
  if (choose) choose(game);
  LoadScene("Field");
  Wait(0.1f);
}

void BattleTest::TearDown() {
  EXPECT_EQ(world_ ? world_->FaultCount() : 0, 0);
  world_.reset();
}

Object& BattleTest::Place(const Template& what, float x, float z, float heading) {
  return Spawn(&what, {x, kGround, z}, FromHeading(heading));
}

Object& BattleTest::Player() { return PlayerMotor::Instance->Self(); }

bool BattleTest::WaitUntil(float seconds, const std::function<bool()>& condition) {
  // The condition is tested before each step and once more at the end, so it must bear repeated
  // calls.
  for (const float end = Now() + seconds; !condition() && Now() < end;) world_->Advance();
  return condition();
}

}  // namespace motti
