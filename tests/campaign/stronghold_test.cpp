/*
 * Plays out short battles around strongholds and checks who ends up holding them, what the armies
 * and the player get from it, and whether the map's labels stay readable. Every test calls Begin
 * first; bases are then added with Found, and Wait gives the game's own rules time to act before
 * results are read. The campaign tests also write to the store and load the game from it, where
 * the order of sector, base, key and load matters.
 */
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "content/campaign/strongholds.h"
#include "content/infantry/soldiers.h"
#include "infantry/soldier_motor.h"
#include "platform/input/display.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "platform/store/store.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/camera_manager.h"
#include "shell/camera_map_control.h"
#include "shell/campaign_keys.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"

namespace motti {
namespace {

class StrongholdTest : public BattleTest {
 protected:
  // The holder picks both the template and the list that the base joins, so the two agree from the
  // start. The reference points into the placed object and is good only while that base exists.
  static StrongpointControl& Found(Side holder, float z, int sector = sectors::kSandbox, float x = 0) {
    Object& base = Place(holder == Side::kFinnish ? templates::kStrongholdFinland : templates::kStrongholdSoviet, x, z);
    StrongpointControl& stronghold = *base.Get<StrongpointControl>();
    stronghold.SectorNr = sector;
    StrongholdManager::Instance->Strongholds(holder, sector).Add(base);
    return stronghold;
  }
};

TEST_F(StrongholdTest, GoesToTheSideWithMoreMenInsideAndTiesToTheFinns) {
  struct Case {
    Side Holder;
    int Finns, Soviets;
    Side Winner;
  };
  using enum Side;
  for (const Case& c : {Case{kSoviet, 0, 0, kSoviet}, Case{kSoviet, 1, 0, kFinnish}, Case{kSoviet, 2, 2, kFinnish},
                        Case{kFinnish, 2, 3, kSoviet}}) {
    // A new battle for each case: the second and third both end Finnish, so a base left over from
    // one would raise the count below from 1 to 2.
    Begin();
    const StrongpointControl& stronghold = Found(c.Holder, 300);
    for (int i = 0; i < c.Finns; ++i) Place(templates::kFinnishSoldier, -10 - i, 300);
    for (int i = 0; i < c.Soviets; ++i) Place(templates::kSovietSoldier, 10 + i, 300);
    Wait(0.2f);
    EXPECT_EQ(stronghold.Faction, c.Winner) << c.Finns << " against " << c.Soviets;
    // Faction and the two lists record the same fact separately, so a capture has to change both.
    EXPECT_EQ(StrongholdManager::Instance->Strongholds(c.Winner, sectors::kSandbox).Count(), 1);
    EXPECT_TRUE(StrongholdManager::Instance->Strongholds(EnemyOf(c.Winner), sectors::kSandbox).IsEmpty());
  }
}

TEST_F(StrongholdTest, LosingItUnderThePlayersFeetEndsTheEnemysAttack) {
  Begin();
  StrongpointControl& stronghold = Found(Side::kFinnish, 10);
  StrategyManager& enemy = *StrategyManager::Of(Side::kSoviet);
  enemy.ObjectivePrimary = stronghold.Self();
  Wait(0.2f);
  Place(templates::kSovietSoldier, 10, 20);
  Place(templates::kSovietSoldier, 12, 20);
  Wait(0.2f);
  EXPECT_EQ(stronghold.Faction, Side::kSoviet);
  EXPECT_FALSE(enemy.ObjectivePrimary);
}

TEST_F(StrongholdTest, TheStartGarrisonsShareTheSidesTroopOffset) {
  Begin(Side::kFinnish, [](GameManager& game) { game.SandboxTroopDifferenceFIN = 70; });
  // Braces evaluate their elements from left to right, so the bases are listed in the order 100,
  // 200, 300, as the expected counts are. Those add up to 66, with six fewer men in the third
  // base.
  StrongpointControl* bases[] = {&Found(Side::kFinnish, 100), &Found(Side::kFinnish, 200), &Found(Side::kFinnish, 300)};
  Wait(0.2f);
  const auto men = [&](int base) { return bases[base]->ConfederateSoldiersNear.Count(); };
  EXPECT_EQ((std::array{men(0), men(1), men(2)}), (std::array{24, 24, 18}));
}

TEST_F(StrongholdTest, APlayerWhoIsCarriedOutWithoutHisColliderIsMissed) {
  Begin();
  const StrongpointControl& stronghold = Found(Side::kFinnish, 10);
  Wait(0.2f);
  ASSERT_TRUE(stronghold.PlayerNear);
  PlayerMotor::Instance->PlayerRigidbody->SetKinematic(true);
  // Without a collider his leaving can't show as a lost contact. The first wait shows that losing
  // the collider doesn't itself count as leaving; the move then puts him 90 away from the base.
  PlayerMotor::Instance->PlayerCollider->Disable();
  Wait(2);
  EXPECT_TRUE(stronghold.PlayerNear);
  Player().SetPosition({0, kGround, 100});
  Wait(2);
  EXPECT_FALSE(stronghold.PlayerNear || GameMainUI::Instance->FortUI->IsShown());
  EXPECT_TRUE(stronghold.ConfederateSoldiersNear.IsEmpty());
}

TEST_F(StrongholdTest, OneThatWasSavedAsLostIsNotTakenBackByItsStartGarrison) {
  Begin(Side::kFinnish, [](GameManager& game) { game.GameMode = GameMode::kCampaign; });
  Wait(0.2f);
  WarManager& war = *WarManager::Instance;
  war.ActiveSector = sectors::kRaateRoad;
  const StrongpointControl& stronghold = Found(Side::kFinnish, 300, sectors::kRaateRoad);
  // The key has to be in the store, and the base in its list, before LoadGame runs.
  Use<Store>().SetInt("CBaseF0Sec8", 1);
  LoadManager::Instance->LoadGame(Side::kFinnish);
  Wait(0.3f);
  // Without a garrison in place the test would prove nothing: these 24 men are the ones who could
  // win the base back during the next wait.
  ASSERT_EQ(stronghold.ConfederateSoldiersNear.Count(), 24);
  Wait(1);
  EXPECT_EQ(stronghold.Faction, Side::kSoviet);
  EXPECT_EQ(WarManager::In(war.ConfederateSectorSpawns, sectors::kRaateRoad), 0);
}

TEST_F(StrongholdTest, APlaceHeldAgainOnLoadingEarnsThePlayerStandingInItNothing) {
  Begin(Side::kFinnish, [](GameManager& game) { game.GameMode = GameMode::kCampaign; });
  Wait(0.2f);
  WarManager::Instance->ActiveSector = sectors::kRaateRoad;
  const StrongpointControl& stronghold = Found(Side::kSoviet, 10, sectors::kRaateRoad);
  Wait(0.3f);
  // Both must hold before the load, so that the base changes hands around a player who is already
  // inside.
  ASSERT_TRUE(stronghold.PlayerNear);
  ASSERT_EQ(stronghold.Faction, Side::kSoviet);
  Use<Store>().SetInt(LostStrongholdKey(Side::kFinnish, Side::kSoviet, 0, sectors::kRaateRoad), 1);
  LoadManager::Instance->LoadGame(Side::kFinnish);
  // Read after the load, so that only what is earned from here on counts.
  const float xp = SkillManager::Instance->Xp;
  const int conquered = PlayerStats::Instance->StrongholdsConquered;
  Wait(1);
  EXPECT_EQ(stronghold.Faction, Side::kFinnish);
  EXPECT_EQ(SkillManager::Instance->Xp, xp);
  EXPECT_EQ(PlayerStats::Instance->StrongholdsConquered, conquered);
  EXPECT_TRUE(stronghold.PlayerNear);
}

TEST_F(StrongholdTest, AnArmyWithNothingLeftToTakePlansNothing) {
  Begin();
  StrategyManager& army = *StrategyManager::Of(Side::kFinnish);
  army.ArmyAttackPlan();
  // A plan may also sit in a delayed call to SetNewObjective, so an empty ObjectivePlanned alone
  // isn't enough.
  EXPECT_FALSE(army.ObjectivePlanned || army.IsPending<&StrategyManager::SetNewObjective>());
}

// The player stands just north of his base's flag, with a second base close by as North Camp is to Base NW.
TEST_F(StrongholdTest, OnTheOpenMapNoTextMeetsAFlagAnotherTextThePlayersArrowOrTheEdgeAtAnyZoom) {
  Begin();
  StrongpointControl& home = Found(Side::kFinnish, -15);
  StrongpointControl& camp = Found(Side::kFinnish, 95, sectors::kSandbox, -70);
  StrongpointControl& enemy = Found(Side::kSoviet, 420, sectors::kSandbox, 60);
  home.StrongholdName = "Base NW";
  camp.StrongholdName = "North Camp";
  enemy.StrongholdName = "Base S.W.";
  Wait(0.2f);
  for (const StrongpointControl* base : {&home, &camp, &enemy}) base->IronDepotIcon->Show();
  GameMainUI::Instance->MapButtonClick();

  struct Box {
    std::string What;
    Vec2 Centre, Half;
  };
  // Boxes meet only if they overlap on both axes, and touching edges don't count: halves of 5 and
  // 5 with centres 10 apart are clear of each other.
  const auto meet = [](const Box& a, const Box& b) {
    return glm::all(glm::lessThan(glm::abs(a.Centre - b.Centre), a.Half + b.Half));
  };
  const auto at = [](const Object& object) { return Vec2(object.Position().x, object.Position().z); };
  Camera& map = *CameraManager::Instance->CameraMap;
  for (float size = 300; size <= 1200; size += 100) {
    map.OrthographicSize = size;
    Wait(0.1f);
    const float scale = CameraMapControl::MarkScale(size);
    std::vector<Box> flags{
        {"the arrow", {PlayerMotor::Instance->PlayerPos.x, PlayerMotor::Instance->PlayerPos.z}, Vec2(30 * scale)}};
    std::vector<Box> texts;
    for (const StrongpointControl* base : {&home, &camp, &enemy}) {
      const Object& marks = *base->Self().FindChild("MapIcon")->FindChild("Marks");
      flags.push_back({base->StrongholdName + "'s flag", at(marks), Vec2(30, 21) * scale});
      for (const Ref<Sign>& sign : marks.GetAllInChildren<Sign>()) {
        if (!sign->Self().IsActive()) continue;
        // The width is estimated from the character count: the 7 of "Base NW" make 2.52 line
        // heights, so the half width is 1.26 of them. size() counts bytes, which equals letters
        // only for plain ASCII names like those above.
        const auto letters = static_cast<float>(sign->GetText().size());
        texts.push_back({sign->GetText(), at(sign->Self()),
                         Vec2(letters * 0.36f * sign->LineHeight / 2, sign->LineHeight / 2) * scale});
      }
    }
    // Keeps the loops below from passing merely because no text was found.
    ASSERT_GE(texts.size(), 3u) << size;
    const Vec3 eye = map.Self().Position();
    // OrthographicSize is half the height of the view, so at 300 the map reaches 300 above and
    // below the eye, and 300 times the aspect ratio to each side.
    const Vec2 half(size * Use<Display>().AspectRatio(), size);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Box& text = texts[i];
      if (glm::any(glm::greaterThan(glm::abs(text.Centre - Vec2(eye.x, eye.z)), half))) continue;  // off the map
      EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(text.Centre - Vec2(eye.x, eye.z)) + text.Half, half)))
          << text.What << " is cut by the edge of a map " << size << " m high";
      for (const Box& flag : flags)
        EXPECT_FALSE(meet(text, flag)) << text.What << " lies on " << flag.What << " on a map " << size << " m high";
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(meet(text, texts[j])) << text.What << " lies on " << texts[j].What << " at " << size;
    }
  }
}

}  // namespace
}  // namespace motti
