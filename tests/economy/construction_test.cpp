/*
 * Builds things as a player does and compares the stocks, the place and the log afterwards. There
 * are two routes: a number of the build table, whose result is left in BuildManager's
 * ActiveBuildObject, and an entry of a MenuBuilder, whose result is left in its own BuildObject.
 * BuildChoice carries out either one. Both results outlast the build, so they are cleared between
 * attempts; otherwise a refused build would look like a successful one. Digging, fences and the
 * making again of stored structures are checked by their own calls.
 */
#include "artillery/crewed_weapon.h"
#include "content/buildings/buildings.h"
#include "economy/build_manager.h"
#include "economy/build_manager_defense.h"
#include "economy/build_manager_ger.h"
#include "economy/build_manager_rus.h"
#include "economy/build_table.h"
#include "economy/build_ui.h"
#include "economy/economy_test.h"
#include "platform/physics/physics.h"
#include "platform/store/store.h"
#include "player/player_stats.h"
#include "shell/load_manager.h"
#include "shell/war_manager.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {

namespace {

class ConstructionTest : public EconomyTest {
 protected:
  static BuildManager& Manager() { return *BuildManager::Instance; }

  // Presses a button of the build table and then the build button, and returns what was built last.
  Ref<Object> BuildFromTable(int button) {
    // Cleared first, so that a refused build returns null and not the thing built before it.
    Manager().ActiveBuildObject = nullptr;
    BuildUI::Instance->BuildButtonClick(button);
    BuildUI::Instance->BuildChoice();
    Wait(2 * kFrameTime);
    return Manager().ActiveBuildObject;
  }

  // One short of the price in its first stock.
  static Price NearlyEnough(Price price) {
    // Only the first stock in this order that is not zero is lowered: iron 20 and wood 10 become
    // iron 19.5 and wood 10. Oil and meat are not looked at, so a price made of those alone would
    // come back unchanged and still be enough.
    for (float* stock : {&price.Iron, &price.Wood, &price.Stone, &price.Cotton}) {
      if (*stock == 0) continue;
      *stock -= 0.5f;
      break;
    }
    return price;
  }
};

TEST_F(ConstructionTest, EveryNumberOfTheTableTakesExactlyItsPriceOrNothing) {
  // Numbers with the same price share a row. Stocks that a row does not name are zero.
  const std::pair<std::vector<int>, Price> prices[]{
      {{1}, {.Wood = 5}},
      {{2}, {.Cotton = 2}},
      {{3, 30}, {.Wood = 2}},
      {{4}, {.Stone = 4}},
      {{6, 7}, {.Wood = 20}},
      {{8}, {.Stone = 20}},
      {{9, 10, 11, 13, 16, 17, 18, 21, 22}, {.Iron = 20}},
      {{12, 15}, {.Iron = 10}},
      {{14}, {.Iron = 20, .Wood = 10}},
      {{19}, {.Iron = 12}},
      {{20}, {.Iron = 10, .Wood = 10}},
      {{23}, {.Iron = 8, .Wood = 12}},
      {{24}, {.Iron = 40}},
      {{25}, {.Wood = 5, .Cotton = 15}},
      {{26}, {.Wood = 10, .Cotton = 20}},
      {{27}, {.Wood = 15}},
      {{31}, {.Iron = 5, .Meat = 5}},
      {{32}, {.Wood = 20, .Cotton = 20}},
  };
  // The numbers that must add one entry to BuildTypeNr when they are built; the others must add
  // none.
  const List<int> logged_numbers{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 25, 26, 27, 31, 32};
  // The numbers whose crewed weapon must belong to the side that built it.
  const List<int> own_guns{9, 10, 11, 15, 16};
  for (const Side side : kBothSides) {
    Begin(side);
    for (const auto& [buttons, price] : prices) {
      for (const int button : buttons) {
        SCOPED_TRACE(fmt::format("side {}, button {}", static_cast<int>(side), button));
        // Taken before the refused attempt, so an entry logged by a refusal would also upset the
        // difference.
        const int logged = Manager().BuildTypeNr.Count();
        // Gives each number ground of its own, 25 m from the next: number 1 is built at x -375 and
        // number 32 at x 400.
        MovePlayer(button * 25 - 400, 0);
        SetStocks(NearlyEnough(price));
        EXPECT_FALSE(BuildFromTable(button));
        EXPECT_EQ(Stocks(), NearlyEnough(price));
        SetStocks(price);
        const Ref<Object> built = BuildFromTable(button);
        // Ends the test here on failure, as the object is dereferenced below.
        ASSERT_TRUE(built);
        EXPECT_EQ(Stocks(), Price{});
        EXPECT_EQ(Manager().BuildTypeNr.Count() - logged, logged_numbers.Contains(button) ? 1 : 0);
        if (own_guns.Contains(button)) {
          EXPECT_EQ(built->GetInChildren<CrewedWeapon>()->Faction, side);
        }
      }
    }
  }
}

TEST_F(ConstructionTest, EveryMenuEntryTakesExactlyItsPriceOrNothing) {
  for (const Side side : kBothSides) {
    Begin(side);
    MenuBuilder* const units =
        BySide<MenuBuilder*>(side, BuildManagerGER::Instance.Find(), BuildManagerRUS::Instance.Find());
    // The defence menu serves both sides, while the units menu is the side's own.
    for (MenuBuilder* builder : {static_cast<MenuBuilder*>(BuildManagerDefense::Instance.Find()), units}) {
      // Entries are numbered from 1, so the last number equals the count.
      for (int number = 1; number <= builder->PrefabList.Count(); ++number) {
        SCOPED_TRACE(
            fmt::format("side {}, entry {} of {}", static_cast<int>(side), number, builder->PrefabList.Count()));
        // The two menus build in separate rows, z 0 and z 100, with 30 m between entries.
        MovePlayer(number * 30 - 400, builder == units ? 0 : 100);
        builder->SetBuildPrefab(number);
        const Price price = builder->PriceOf(number);
        SetStocks(NearlyEnough(price));
        BuildUI::Instance->BuildChoice();
        EXPECT_FALSE(builder->BuildObject);
        EXPECT_EQ(Stocks(), NearlyEnough(price));
        SetStocks(price);
        BuildUI::Instance->BuildChoice();
        // Reads the result and clears it in one step, so that the next entry's refused attempt
        // finds BuildObject empty.
        EXPECT_TRUE(std::exchange(builder->BuildObject, nullptr));
        EXPECT_EQ(Stocks(), Price{});

        // He is left standing, at worst on the deck of what he has built.
        Wait(1);
        // Allows heights from 0.1 m below the ground to 2.5 m above it.
        EXPECT_NEAR(Player().Position().y, kGround + 1.2f, 1.3f);
      }
    }
    EXPECT_TRUE(FindObject(BySide<std::string_view>(side, "FactoryAxis", "FactorySoviet")));
  }
}

TEST_F(ConstructionTest, ThingsStandWhereTheTableSaysAndCountInTheActiveSector) {
  Begin(Side::kSoviet);
  Manager().FokkerXXI = &templates::kLogFort;  // which stays where it is put
  WarManager::Instance->ActiveSector = sectors::kRaateRoad;
  struct Case {
    int Button;
    Vec3 Offset;  // from a player who faces east
    float Heading;
  };
  // As he faces east, a positive x lies ahead of him and a negative one behind: number 8 stands a
  // metre behind him, turned to 180.
  for (const Case& row : {Case{7, {1, 0, 0}, 270}, Case{8, {-1, 0, 0}, 180}, Case{20, {6, 0, 0}, 90},
                          Case{21, {3, 0, 2}, 90}, Case{24, {5, 0, 0}, 0}}) {
    const Vec3 stand{0, kGround, row.Button * 15};
    Player().SetPose(stand, FromHeading(90));
    const Ref<Object> built = BuildFromTable(row.Button);
    EXPECT_LT(Distance(built->Position(), stand + row.Offset), 0.3f) << row.Button;
    EXPECT_NEAR(AngleDifference(built->Heading(), row.Heading), 0, 1) << row.Button;
  }
  // ActiveBuildObject still refers to the last row, number 24, which has the tank motor. That row
  // must therefore stay last.
  EXPECT_EQ(Manager().ActiveBuildObject->GetInChildren<TankMotor>()->Sector, sectors::kRaateRoad);
}

TEST_F(ConstructionTest, WithoutAValidChoiceNothingIsBuilt) {
  Begin();
  const Price before = Stocks();
  // Three choices that lead to nothing: none made yet, menu entry 32 and table number 28. The
  // stocks are compared once at the end, so a charge by any of them shows.
  BuildUI::Instance->BuildMainButtonClick();
  BuildManagerGER::Instance->SetBuildPrefab(32);
  BuildUI::Instance->BuildMainButtonClick();
  EXPECT_FALSE(BuildFromTable(28));

  // A menu's choice must not run the table's routine of the same number on the table's last template.
  BuildUI::Instance->BuildButtonClick(1);
  BuildManagerDefense::Instance->SetBuildPrefab(9);
  // BuildFromTable has emptied ActiveBuildObject above, so whatever stood in it now would come
  // from this call.
  Manager().Build();
  Wait(0.2f);
  EXPECT_FALSE(Manager().ActiveBuildObject);
  EXPECT_EQ(Stocks(), before);
}

TEST_F(ConstructionTest, ACampHealsUpToFullHealthAndNeverLowersIt) {
  Begin();
  // A camp gives 50 points but stops at 100: 30 becomes 80, and 80 becomes 100 instead of 130.
  // Someone already above 100 keeps his 150.
  for (const auto& [before, after] : {std::pair{30, 80}, {80, 100}, {150, 150}}) {
    // The health also serves as the x position, which keeps the three camps apart at 30, 80 and
    // 150.
    MovePlayer(before, 0);
    PlayerStats::Instance->Health = before;
    EXPECT_TRUE(BuildFromTable(25)->Get<Body>()) << "the musician comes last";
    EXPECT_EQ(PlayerStats::Instance->Health, after);
    EXPECT_EQ(Message(), "Health regained");
  }
}

TEST_F(ConstructionTest, DiggingIsFreeAndDeepensTheGroundAhead) {
  Begin();
  // With empty stocks, digging could not happen if it had a price.
  SetStocks({});
  BuildFromTable(kDigNumber);
  // Measured two metres ahead of the player. The first dig goes through the table and the second
  // through the dig button, and each must lower the ground by more than 0.2 m.
  const float once = *GroundHeight({0, 0, 2});
  BuildUI::Instance->DigButtonClick();
  EXPECT_LT(once, kGround - 0.2f);
  EXPECT_LT(*GroundHeight({0, 0, 2}), once - 0.2f);
}

TEST_F(ConstructionTest, FenceSectionsChainWhileThePlayerKeepsUp) {
  Begin();
  const int health = PlayerStats::Instance->Health;
  struct Case {
    Vec2 Stand;
    float Facing;
    Vec2 Section;
    float Heading;
  };
  // Positions are x and z. A new section is set 5.5 m on from the last one, wherever exactly the
  // player stands: 0, 5.5, 11, 16.5. A turn of 40 degrees is ignored and the line runs straight
  // on, while one of 20 is taken over. Too far from the line, the section starts at his own place
  // and heading.
  const Case walk[]{{{0, 0}, 0, {0, 0}, 0},
                    {{0, 4}, 0, {0, 5.5f}, 0},
                    {{0, 9}, 40, {0, 11}, 0},  // too sharp a turn
                    {{0, 14}, 20, {0, 16.5f}, 20},
                    {{30, 0}, 90, {30, 0}, 90}};  // too far: a new line
  for (const Case& step : walk) {
    Player().SetPose({step.Stand.x, kGround + 0.05f, step.Stand.y}, FromHeading(step.Facing));
    Wait(0.3f);
    Manager().BuildFence();
    const Object& section = *Manager().ActiveBuildObject;
    EXPECT_LT(Distance(section.Position(), {step.Section.x, kGround, step.Section.y}), 0.15f) << step.Stand.y;
    EXPECT_NEAR(AngleDifference(section.Heading(), step.Heading), 0, 0.5f) << step.Stand.y;
  }
  EXPECT_EQ(PlayerStats::Instance->Health, health) << "his own wire has cut him";
}

// Each entry of the stored log by its own number, as a loaded campaign makes them.
TEST_F(ConstructionTest, StoredStructuresAreMadeAgainForFree) {
  BeginCampaign(Side::kSoviet);
  const Price before = Stocks();
  Store& store = Use<Store>();
  // Two entries: number 27 comes back as the house and number 6 as the fort. The fort is the last
  // one made, so LoadBuildObject refers to it. Only its x and its turn are stored, and the rest of
  // its position comes out as 0.
  store.SetInt("USavedBuildCount", 2);
  store.SetInt("UBuildTypeNr0", 27);
  store.SetInt("UBuildTypeNr1", 6);
  store.SetFloat("UBuildPosX1", 12);
  store.SetFloat("UBuildRotY1", 45);
  LoadManager::Instance->LoadGameUnion();
  Wait(1);
  ASSERT_TRUE(FindObject("House"));
  const Ref<Object> fort = Manager().LoadBuildObject;
  ASSERT_TRUE(fort);
  EXPECT_EQ(fort->Name(), "LogFort");
  EXPECT_EQ(fort->Position(), (Vec3{12, 0, 0}));
  EXPECT_NEAR(fort->Heading(), 45, 0.01f);
  EXPECT_EQ(Stocks(), before);
}

}  // namespace

}  // namespace motti
