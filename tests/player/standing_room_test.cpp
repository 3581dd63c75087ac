// No start and no return from the field hospital leaves the player with his eyes among boughs, inside a building or a
// vehicle, or on the sky. Every seed lays the sandbox out anew, and scatters the beds at its strongholds.
#include <fmt/format.h>

#include "content/scenes/scenes.h"
#include "platform/render/camera.h"
#include "player/player_motor.h"
#include "player/standing_room.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "support/battle_test.h"

namespace motti {
namespace {

struct Battlefield {
  const char* Scene;
  int StartSector;  // 0 for the sandbox
};

class StandingRoomTest : public BattleTest {
 protected:
  // Sets the game record as the menus would, and waits until the builder has put him at his base.
  void Enter(const Battlefield& field, std::uint64_t seed, Side side, ArmyBranch branch) {
    BattleTest::TearDown();
    world_.emplace(WorldOptions{.Seed = seed, .Scenes = GameScenes()});
    LoadScene(0);
    world_->Advance();
    GameManager& game = *GameManager::Instance;
    const bool sandbox = field.StartSector == 0;
    game.GameMode = sandbox ? GameMode::kSandbox : GameMode::kCampaign;
    game.UnionFaction = side == Side::kSoviet;
    game.ArmyBranchType = branch;
    game.Mode = Difficulty::kNormal;
    game.StartSector = field.StartSector;
    game.SandboxTerrainType = static_cast<TerrainType>(1 + seed % 3);
    game.SandboxTerrainTrees = static_cast<float>(1 + seed % 4);
    for (const Side each : kBothSides) game.SandboxSoldiers(each) = game.SandboxTroopDifference(each) = 10;
    LoadManager::Instance->LoadingGame = false;
    LoadScene(field.Scene);
    Wait(1.5f);
  }

  // Says what is wrong with where his eyes are, or nothing.
  static std::string FaultOfTheEye(std::string_view when) {
    const PlayerMotor& player = *PlayerMotor::Instance;
    const Vec3 feet = player.Position();
    const Vec3 eye = player.HeadCamera->Self().Position();
    const float sky = Degrees(std::asin(Clamp(player.HeadCamera->Self().Forward().y, -1, 1)));
    std::string fault;
    if (!HasStandingRoom(feet, &player.Self())) fault += " no room";
    if (eye.y - feet.y < 1.2f) fault += fmt::format(" eye {:.2f} m up", eye.y - feet.y);
    if (sky > 45) fault += fmt::format(" looks {:.0f} degrees up", sky);
    return fault.empty() ? "" : fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}):{}", when, feet.x, feet.y, feet.z, fault);
  }

  // Plays one battle, and adds what it found.
  void Play(const Battlefield& field, std::uint64_t seed, Side side, ArmyBranch branch,
            std::vector<std::string>& faults) {
    Enter(field, seed, side, branch);
    const std::string label = fmt::format("{} seed {} side {} branch {}", field.Scene, seed, static_cast<int>(side),
                                          static_cast<int>(branch));
    const bool pilot = PlayerMotor::Instance->Flying;
    if (std::string fault = pilot ? "" : FaultOfTheEye("start"); !fault.empty()) faults.push_back(label + " " + fault);
    GameMainUI::Instance->RespawnPlayer();
    Wait(5.5f);
    if (std::string fault = FaultOfTheEye("hospital"); !fault.empty()) faults.push_back(label + " " + fault);
  }

  // With `branch` unset, each seed takes the next branch.
  void Check(const std::vector<Battlefield>& fields, int seeds, ArmyBranch branch = ArmyBranch::kUnset) {
    std::vector<std::string> faults;
    for (const Battlefield& field : fields) {
      for (int seed = 1; seed <= seeds; ++seed) {
        const Side side = seed % 2 == 0 ? Side::kSoviet : Side::kFinnish;
        const ArmyBranch played = branch != ArmyBranch::kUnset ? branch : static_cast<ArmyBranch>(1 + seed % 5);
        Play(field, 98 + seed, side, played, faults);
      }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }
};

using StandingRoomEndurance = StandingRoomTest;

const std::vector<Battlefield> kFixedMaps{{"GameMain", 1},   {"GameMain", 4},      {"Suomussalmi", 5},
                                          {"Tolvajarvi", 6}, {"TolvajarviAir", 7}, {"Naykkijarvi", 8}};

TEST_F(StandingRoomTest, LyingDownFromEitherStanceKeepsTheEyesLowAndLevel) {
  Begin();
  PlayerMotor& player = *PlayerMotor::Instance;
  const auto eyes = [&] { return player.HeadCamera->Self().Position().y - kGround; };
  for (const bool from_seat : {false, true}) {
    if (from_seat) player.SitDown();
    player.LieDown();
    Wait(0.3f);
    EXPECT_NEAR(eyes(), 0.4f, 0.15f) << from_seat;
    EXPECT_NEAR(player.HeadCamera->Self().Forward().y, 0, 0.05f) << from_seat;
    EXPECT_NEAR(Player().Heading(), 0, 0.5f);
    player.StandUp();
    Wait(0.3f);
    EXPECT_NEAR(eyes(), PlayerMotor::kEyeHeight, 0.15f) << from_seat;
  }
}

// A few of each, for every run.
TEST_F(StandingRoomTest, StartsAndHospitalsLeaveTheEyesInTheOpen) {
  Check({{"SandboxMain", 0}}, 6);
  Check(kFixedMaps, 1);
}

// Fifty of every branch in the sandbox and of every fixed map, with the long battles.
TEST_F(StandingRoomEndurance, FiftySeedsOfEveryBranchAndMap) {
  for (int branch = 1; branch <= 5; ++branch) Check({{"SandboxMain", 0}}, 50, static_cast<ArmyBranch>(branch));
  Check(kFixedMaps, 50);
}

}  // namespace
}  // namespace motti
