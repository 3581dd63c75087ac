/*
 * Checks what the stocks hold at the start, after loading, after a day's production and after
 * goods are picked up. The amounts live in ResManager, and the tests compare them as one Price so
 * that a change in a wrong stock shows too. Strongholds, finds in buildings and daily sites are
 * the three sources that add to them. Most tests empty the stocks first, so that the result is
 * exactly what was gained.
 */
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "content/buildings/buildings.h"
#include "content/buildings/pick_ups.h"
#include "economy/buildings/destruction_control.h"
#include "economy/economy_test.h"
#include "economy/res_found_control.h"
#include "platform/store/store.h"
#include "player/skill_manager.h"
#include "shell/game_main_ui.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

using StocksTest = EconomyTest;

TEST_F(StocksTest, StartByModeAndBranch) {
  Begin();
  EXPECT_EQ(Stocks(), (Price{2500, 4000, 2000, 1000, 2500, 1000}));

  // The amounts are in the order iron, wood, stone, oil, cotton, meat.
  const std::pair<ArmyBranch, Price> cases[]{{ArmyBranch::kInfantry, {25, 40, 20, 50, 25, 10}},
                                             {ArmyBranch::kArtillery, {40, 25, 20, 50, 25, 10}},
                                             {ArmyBranch::kAirForce, {40, 40, 30, 50, 25, 10}},
                                             {ArmyBranch::kSharpshooter, {25, 25, 20, 50, 25, 10}}};
  for (const auto& [branch, stocks] : cases) {
    BeginCampaign(Side::kFinnish, branch);
    EXPECT_EQ(Stocks(), stocks);
  }
}

TEST_F(StocksTest, LoadingReadsTheOwnSidesKeysAndKeepsTheOil) {
  BeginCampaign(Side::kSoviet);
  // A Soviet campaign reads the keys that begin with U, so the 99 under CStone must not appear.
  // Stocks without a stored key become 0, except the oil, which keeps its starting 50.
  Use<Store>().SetFloat("UWood", 12.5f);
  Use<Store>().SetFloat("UIron", 13.5f);
  Use<Store>().SetFloat("CStone", 99);
  ResManager::Instance->LoadResources();
  ResManager::Instance->ResourcesDisplayUpdate();
  // Halves go to the even number: 12.5 is shown as 12 and 13.5 as 14.
  EXPECT_EQ(GameMainUI::Instance->ResourcesText->GetText(),
            "Wood:  12\nSteel:  14\nStone:  0\nCloth:  0\nOil:  50\nMeat:  0");
}

TEST_F(StocksTest, HeldStrongholdsProduceByTheirFirstKind) {
  Begin();
  const auto hold = [](Side side, float factor, bool plantation) {
    Object& site = NewObject("Stronghold");
    site.Hide();
    auto& stronghold = site.Add<StrongpointControl>();
    stronghold.ProductionFactor = factor;
    // Every site is a sawmill, and the one that is also a plantation shows which kind counts.
    stronghold.SawMillStronghold = true;
    stronghold.PlantationStronghold = plantation;
    StrongholdManager::Instance->Strongholds(side, sectors::kSandbox).Add(site);
  };
  hold(Side::kFinnish, 1, false);
  hold(Side::kFinnish, 0.5f, false);
  hold(Side::kFinnish, 2, true);
  hold(Side::kSoviet, 7, false);
  ResManager& stocks = *ResManager::Instance;

  SetStocks({});
  stocks.ResourceProduction();
  stocks.DailyResources();
  // Each stock gets 10 by itself. The two plain sawmills add 10 times 1 and 10 times 0.5, so wood
  // is 25. The third site gives its 20 to cotton and none to wood, so cotton is 30. The Soviet
  // site adds nothing.
  EXPECT_EQ(Stocks(), (Price{10, 25, 10, 10, 30, 10}));
  EXPECT_EQ(stocks.WoodProductionDaily, 15);

  // Without an active sector no stronghold counts: the daily wood falls from 15 to 0, and the
  // stock stays as it was.
  WarManager::Instance->ActiveSector = sectors::kNone;
  stocks.ResourceProduction();
  EXPECT_EQ(stocks.Wood, 25);
  EXPECT_EQ(stocks.WoodProductionDaily, 0);
}

TEST_F(StocksTest, AFindIsTakenOnceAndNeverFromAShip) {
  Begin();
  SetStocks({});
  Object& place = NewObject("Place", {0, kGround, 2});
  // Coal is paid into the stone stock, in full at 2.5, though the headline shows 2. The wood find
  // below has 0 as its last argument and must never turn up.
  AddFind(place, Goods::kCoal, kZero, 1).ResAmount = 2.5f;
  AddFind(place, Goods::kWood, kZero, 0);
  PlayerMotor::Instance->Sailing = true;
  Wait(5);
  EXPECT_EQ(Stocks(), Price{});
  PlayerMotor::Instance->Sailing = false;
  // Longer than the wait at sea, so a find that paid again and again would give more than 2.5.
  Wait(7);
  EXPECT_EQ(Stocks(), Price{.Stone = 2.5f});
  EXPECT_EQ(Headline(), "Coal +2");

  const float experience = SkillManager::Instance->Xp;
  // Tobacco is no stock: it pays 5 points of experience.
  AddFind(place, Goods::kTobacco, kZero, 1);
  Wait(2.5f);
  EXPECT_EQ(SkillManager::Instance->Xp, experience + 5);
  EXPECT_EQ(Headline(), "Xp +5");
}

TEST_F(StocksTest, AboutOneFindInThreeLiesInAVillageBuildingAndTheFirstComerTakesIt) {
  Begin();
  SetStocks({});
  const Template* const buildings[] = {&templates::kHouse,
                                       &templates::kPlankHouseSummer,
                                       &templates::kRussianVillageHouse,
                                       &templates::kRussianVillageHouseAlt,
                                       &templates::kBarnOpen,
                                       &templates::kBarnOpenLow,
                                       &templates::kChapelSmall,
                                       &templates::kWarehouseWallsWorkshop};
  // Whether a find is there differs from copy to copy, so many copies are needed for a steady
  // share.
  constexpr int kCopies = 36;
  std::vector<Ref<ResFoundControl>> oil;
  int finds = 0;
  int present = 0;
  for (int row = 0; row < std::ssize(buildings); ++row) {
    std::vector<Ref<ResFoundControl>> sites;
    for (int i = 0; i < kCopies; ++i) {
      const Object& building = Place(*buildings[row], -450 + i * 25.0f, 100 + row * 50.0f);
      for (Ref<ResFoundControl> site : building.GetAllInChildren<ResFoundControl>()) {
        // Sites of daily production are left out, as only the single finds are counted here.
        if (!site->DailyProduction) sites.push_back(site);
      }
    }
    Wait(0.1f);
    const auto there = std::ranges::count_if(sites, [](Ref<ResFoundControl> site) { return site->Self().IsShown(); });
    EXPECT_GT(there, 0) << buildings[row]->Name();
    // Each kind of building must have finds in some copies, but not in all of them.
    EXPECT_LT(there, std::ssize(sites)) << buildings[row]->Name();
    finds += static_cast<int>(sites.size());
    present += static_cast<int>(there);
    // The sites of the low barn are kept for the second half, where one of them pays oil.
    if (buildings[row] == &templates::kBarnOpenLow) oil = sites;
  }
  // The share is taken over all kinds together, 288 buildings, and may lie between 0.22 and 0.38.
  EXPECT_NEAR(static_cast<float>(present) / static_cast<float>(finds), 0.3f, 0.08f);

  const auto first = std::ranges::find_if(oil, [](Ref<ResFoundControl> site) { return site->Self().IsShown(); });
  ASSERT_NE(first, oil.end());
  const Vec3 spot = (*first)->Position();
  MovePlayer(spot.x + 1, spot.z);
  Wait(2.5f);
  EXPECT_EQ(Stocks(), Price{.Oil = 10});
  EXPECT_EQ(Headline(), "Oil +10");
  EXPECT_FALSE((*first)->Self().IsShown());
  // The site is only hidden when taken, so its Ref stays good; staying near it must not pay again.
  Wait(4);
  EXPECT_EQ(Stocks(), Price{.Oil = 10});
}

TEST_F(StocksTest, ADailySiteSkipsOnlyTheProductionThatFailsAndPaysOnce) {
  Begin();
  SetStocks({});
  // Stands 40 m from the player, so nothing is collected before he is moved there.
  Object& well = Place(templates::kOilWell, 40, 0);
  const ResFoundControl& site = *well.GetInChildren<ResFoundControl>();
  float& hit_points = well.Get<DestructionControl>()->HP;

  SetHour(12);
  // The limit lies between 60, with which production fails, and 61, with which the next one
  // succeeds.
  hit_points = 60;
  Wait(20);
  EXPECT_FALSE(site.MeshObjects[0]->IsShown());
  hit_points = 61;
  Wait(280);  // two productions
  EXPECT_TRUE(site.MeshObjects[0]->IsShown());

  // The goods are ready, and the hour is moved past noon before he fetches them. Two productions
  // have run by now, yet only one load of 10 is paid.
  SetHour(13);
  MovePlayer(40, 5);
  Wait(8);
  EXPECT_EQ(Stocks(), Price{.Oil = 10});
  EXPECT_FALSE(site.MeshObjects[0]->IsShown());
}

}  // namespace

}  // namespace motti
