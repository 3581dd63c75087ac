/*
 * Starts the campaign at each of several points, once for either side, and checks that the player
 * stands on the ground among friends and hospitals and that a lost sector brings up the right
 * screen. The start sector is handed to the game manager in the callback of Begin, before the
 * scene is loaded, and the sector that results is compared with the expected one.
 */
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "campaign/win_ui.h"
#include "common/sectors.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "player/hospital_manager.h"
#include "shell/game_manager.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"

namespace motti {
namespace {

struct Start {
  const char* Scene;
  int StartSector;
  int Sector;
};

// The test library finds this by its name and the argument's type, and prints a failing start as
// GameMain1 instead of raw bytes.
void PrintTo(const Start& start, std::ostream* out) { *out << start.Scene << start.StartSector; }

class FixedMapTest : public BattleTest, public testing::WithParamInterface<Start> {
 protected:
  void Enter(Side side) {
    Begin(side, [](GameManager& game) {
      game.GameMode = GameMode::kCampaign;
      game.StartSector = GetParam().StartSector;
    });
    LoadScene(GetParam().Scene);
    Wait(2.5f);
  }

  static int FriendsNear() {
    return std::ranges::count_if(FindAll<SoldierMotor>(), [](Ref<SoldierMotor> man) {
      // Men who are switched off do not count as company.
      return man->Self().IsActive() && man->Brain()->Faction == PlayerSide() &&
             Distance(man->Position(), Player().Position()) < 60;
    });
  }

  void Rout(Side loser) {
    // A copy, so that strongholds changing hands cannot disturb the loop.
    const List<Ref<Object>> held = StrongholdManager::Instance->Strongholds(loser, GetParam().Sector);
    for (const Ref<Object> stronghold : held) stronghold->Get<StrongpointControl>()->TakeControl(EnemyOf(loser));
    WarManager::Add(WarManager::Instance->SectorDeaths(loser), GetParam().Sector, 300);
    Wait(1.1f);
  }
};

// The Finns lose both times, so that each verdict is seen.
TEST_P(FixedMapTest, EitherSideArrivesAmongFriendsAndCanBeJudged) {
  for (const Side side : kBothSides) {
    Enter(side);
    EXPECT_EQ(WarManager::Instance->ActiveSector, GetParam().Sector);
    EXPECT_NEAR(Player().Position().y, OnGround(Player().Position()).y, 0.3f);
    EXPECT_GE(FriendsNear(), 6);
    EXPECT_GE(HospitalManager::Instance->FieldHospitals(side, GetParam().Sector).Count(), 3);

    const WinUI::Screens& screens = WinUI::Instance->ScreensOf(side);
    // Neither screen may be up yet, or the check after the rout would prove nothing.
    EXPECT_FALSE(screens.VictoryScreen->IsShown() || screens.LossScreen->IsShown());
    Rout(Side::kFinnish);
    // The Finns have lost, so a Finnish player sees the loss and a Soviet player the victory.
    EXPECT_TRUE(BySide(side, screens.LossScreen, screens.VictoryScreen)->IsShown());
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, FixedMapTest,
                         testing::Values(Start{"GameMain", 1, sectors::kSumma},
                                         Start{"GameMain", 4, sectors::kPerkjarvi},
                                         Start{"Suomussalmi", 5, sectors::kRaateRoad},
                                         Start{"TolvajarviAir", 7, sectors::kAirWar},
                                         Start{"Naykkijarvi", 8, sectors::kNaykkijarvi}));

}  // namespace
}  // namespace motti
