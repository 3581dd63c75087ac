/*
 * Places buildings in a running battle, lets game time pass with Wait and reads back the state of
 * their control components, the men near them and the player. A battle has to be begun first, as
 * the helpers and checks reach the managers through their Instance pointers. Things that stay in
 * place are held by plain reference, while a Ref is used where a test asks whether something still
 * exists. The waits are fitted to the buildings' own timers, so a changed timer means a changed
 * wait.
 */
#include "content/buildings/buildings.h"

#include "common/tags.h"
#include "economy/buildings/bunker_control.h"
#include "economy/buildings/bunker_manager.h"
#include "economy/buildings/bunker_ui.h"
#include "economy/buildings/camp_fire_control.h"
#include "economy/buildings/church_control.h"
#include "economy/buildings/destruction_control.h"
#include "economy/buildings/factory_control.h"
#include "economy/buildings/house_control.h"
#include "economy/economy_test.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/audio/speaker.h"
#include "platform/physics/physics.h"
#include "player/player_stats.h"

namespace motti {

namespace {

class BuildingsTest : public EconomyTest {
 protected:
  // Gives a rifleman who stays where he is put: with no move activity and his brain disabled, he
  // does not walk off during the waits.
  static SoldierMotor& PlaceStandingMan(Side side, float x, float z) {
    SoldierMotor& man = *Place(*SoldierManager::Instance->RiflemanPrefab(side), x, z).Get<SoldierMotor>();
    man.MoveActivity = 0;
    man.Brain()->Disable();
    return man;
  }
};

TEST_F(BuildingsTest, HitsMoveABuildingOneStateAtATime) {
  Begin();
  DestructionControl& house = *Place(templates::kHouse, 0, 30).Get<DestructionControl>();
  using enum DamageState;
  // Each entry is the state expected after one more call of UpdateHP. The first call leaves the
  // house intact, the second makes it light, the third keeps it there, the fourth makes it heavy
  // and the fifth keeps that.
  for (const DamageState state : {kIntact, kLight, kLight, kHeavy, kHeavy}) {
    // Whichever model stands, a round that meets it finds the building.
    Wait(0.1f);
    // The ray runs from x -20 to x 20 and so crosses the house at x 0. It is cast anew for each
    // hit because the model that stands there changes with the state.
    const Ref<Object> wall = CastRay({-20, kGround + 0.5f, 30}, kRight, 40).value().Other;
    EXPECT_TRUE(wall->HasTag(tags::kDestruct));
    wall->GetInParents<DestructionControl>()->UpdateHP();
    EXPECT_EQ(house.State, state);
  }
  EXPECT_FALSE(house.OriginalObjects[0]->IsShown());
  EXPECT_FALSE(house.SpawnObjectLightDmg->IsShown());

  DestructionControl& barn = *Place(templates::kBarnOpen, 30, 30).Get<DestructionControl>();
  // Even with only 10 points left, one update takes the barn to light damage and no further.
  barn.HP = 10;
  barn.UpdateHP();
  EXPECT_EQ(barn.State, kLight);
}

TEST_F(BuildingsTest, FireBringsABuildingDownOnce) {
  Begin();
  DestructionControl& barn = *Place(templates::kBarnOpen, 0, 30).Get<DestructionControl>();
  barn.HP = 160;
  barn.UpdateHP();
  barn.FireStart();
  // A copy of the reference, so that the first fire can still be asked for after barn.Fire has
  // changed.
  const Ref<Object> fire = barn.Fire;
  Wait(35);
  // A second start at 35 s must not begin the burning anew: the burnt model is missing now, but
  // has to stand two seconds later, in place of the lightly damaged one. By 61 s the fire itself
  // is gone.
  barn.FireStart();
  EXPECT_FALSE(barn.SpawnObjectFireDmg);
  Wait(2);
  EXPECT_TRUE(barn.SpawnObjectFireDmg && fire && !barn.SpawnObjectLightDmg);
  Wait(24);
  EXPECT_FALSE(fire || barn.Fire);
}

TEST_F(BuildingsTest, AHouseSheltersUntilHeLeavesOrItIsLost) {
  // Three ways to lose the shelter: the player walks off, the house is down to 60 points, or it
  // catches fire. The second sets HP without calling UpdateHP, so the house has to notice by
  // itself.
  const std::function<void(Object&)> endings[]{[](Object&) { MovePlayer(20, 0); },
                                               [](Object& house) { house.Get<DestructionControl>()->HP = 60; },
                                               [](Object& house) { house.Get<HouseControl>()->HouseFireStart(); }};
  for (const auto& end : endings) {
    Begin();
    Object& house = Place(templates::kHouse, 0, 0);
    Wait(3.5f);
    EXPECT_TRUE(PlayerMotor::Instance->InHouse);
    end(house);
    Wait(3.5f);
    EXPECT_FALSE(PlayerMotor::Instance->InHouse);
  }
}

TEST_F(BuildingsTest, ABunkerSheltersItsHoldersAndSendsOutAllTheLivingButOne) {
  Begin();
  BunkerControl& bunker = *Place(templates::kBunker, 0, 0).Get<BunkerControl>();
  // The short waits between the men fix the order in which they enter: these two, then first, then
  // second. That order decides who stays when the rest are sent out.
  SoldierMotor& gone = PlaceStandingMan(Side::kFinnish, -2, 2);
  SoldierMotor& dead = PlaceStandingMan(Side::kFinnish, 2, 2);
  Wait(0.2f);
  SoldierMotor& first = PlaceStandingMan(Side::kFinnish, -2, 0);
  Wait(0.2f);
  SoldierMotor& second = PlaceStandingMan(Side::kFinnish, 2, 0);
  SoldierMotor& enemy = PlaceStandingMan(Side::kSoviet, 0, 2);
  Wait(0.2f);
  EXPECT_TRUE(first.InBunker && second.InBunker && PlayerMotor::Instance->InBunker);
  EXPECT_FALSE(enemy.InBunker);
  EXPECT_EQ(BunkerUI::Instance->BunkerHP->GetText(), "600");

  gone.Self().Destroy();
  dead.SoldierDeath();
  Wait(0.2f);
  BunkerUI::Instance->TroopsLeaveBunkerCommand();
  Wait(0.2f);
  // The destroyed man and the dead one stood ahead of him in the list, yet the place that is kept
  // goes to the first one living. The dead man is not sent out: his body still lies on the side
  // where he was put, at z above 0.
  EXPECT_EQ(bunker.SoldiersInBunkers.Items(), std::vector<Ref<Object>>{first.Self()});
  EXPECT_FALSE(second.InBunker);
  EXPECT_LT(second.Position().z, -4);
  EXPECT_GT(dead.Position().z, 0);

  // A former holder leaves his cover behind him too.
  bunker.Faction = Side::kSoviet;
  // The bunker has just changed sides, so the flags must be cleared even though neither man is of
  // its side any more.
  first.Self().Move({20, 0, 0});
  MovePlayer(-20, 0);
  Wait(0.2f);
  EXPECT_TRUE(bunker.SoldiersInBunkers.IsEmpty());
  EXPECT_FALSE(first.InBunker || PlayerMotor::Instance->InBunker || BunkerUI::Instance->BunkerMainUI->IsShown());

  SetHour(22);
  EXPECT_TRUE(WaitUntil(8.1f, [&] { return bunker.BunkerLight->IsShown(); }));
}

TEST_F(BuildingsTest, ACampFireWarmsAndCheersAndBurnsOut) {
  Begin();
  SetHour(12);
  const Ref<CampFireControl> fire = Place(templates::kCampFire, 0, 4).Get<CampFireControl>();
  SoldierMotor& man = PlaceStandingMan(Side::kFinnish, 3, 4);
  Wait(7.9f);
  // Set just before a round of the fire's effect, so that a single one falls into the next 1.5 s:
  // morale goes from 55 to about 75, and the player's warmth from 0.5 to 0.55.
  man.Morale = 55;
  man.TemperatureFactor = 0.1f;
  float& warmth = PlayerMotor::Instance->PlayerTemperatureFactor;
  warmth = 0.5f;
  Wait(1.5f);
  EXPECT_NEAR(man.Morale, 75, 2);
  EXPECT_EQ(man.TemperatureFactor, 1);
  EXPECT_NEAR(warmth, 0.55f, 0.001f);
  EXPECT_FALSE(fire->Light->IsShown());

  // About 184 s after it was placed the fire shows only ashes, and seven seconds later the whole
  // object is gone, which is why it is held by a Ref.
  Wait(175);
  EXPECT_TRUE(fire->BonfireAshesMesh->IsShown() && !fire->FireParticles->IsShown());
  Wait(7);
  EXPECT_FALSE(fire);
}

TEST_F(BuildingsTest, AKitchenFeedsTheWoundedOnceAMinute) {
  Begin();
  Place(templates::kFieldKitchen, 0, 2.5f);
  int& health = PlayerStats::Instance->Health;
  Wait(5);  // being whole starts no cooldown
  health = 40;
  Wait(2);
  EXPECT_EQ(health, 100);
  EXPECT_EQ(Headline(), "Health Regained");
  health = 40;
  // 57 s after health was lowered the first time the kitchen still gives nothing; at 65 s it has
  // fed him again.
  Wait(55);
  EXPECT_LT(health, 100);
  Wait(8);
  EXPECT_EQ(health, 100);
}

TEST_F(BuildingsTest, StandingChurchesRingAtNoonAndInACampaignReleaseSoviets) {
  BeginCampaign();
  std::vector<Ref<ChurchControl>> churches;
  churches.reserve(12);
  for (int i = 0; i < 12; ++i) churches.push_back(Place(templates::kChapelSmall, i * 30, 300).Get<ChurchControl>());
  // The two sides of the limit: with 59 points a church counts as destroyed and stays silent, with
  // 60 it rings.
  churches[0]->RefDestructionControl->HP = 59;
  churches[1]->RefDestructionControl->HP = 60;
  SetHour(12);
  Wait(15.2f);
  EXPECT_TRUE(churches[0]->Destroyed && !churches[0]->BellAudioSource->IsPlaying());
  EXPECT_TRUE(churches[1]->BellAudioSource->IsPlaying());

  // Which church releases a man is left open; it is enough that one of the twelve has. He appears
  // 12 m further along z than his church, at 312.
  const auto manned = std::ranges::find_if(churches, [](Ref<ChurchControl> church) { return !!church->Soldier; });
  ASSERT_NE(manned, churches.end());
  EXPECT_TRUE((*manned)->Soldier->HasTag(tags::kSoldierN));
  EXPECT_NEAR((*manned)->Soldier->Position().z, 312, 1);
}

TEST_F(BuildingsTest, FactoriesMakeTheirSidesTankInTheMorningOfACampaignOnly) {
  for (const bool campaign : {true, false}) {
    campaign ? BeginCampaign() : Begin();
    const FactoryControl& finnish = *Place(templates::kFactoryAxis, -300, 100).Get<FactoryControl>();
    const FactoryControl& soviet = *Place(templates::kFactorySoviet, 300, 100).Get<FactoryControl>();
    SetHour(8);
    Wait(15.2f);
    EXPECT_EQ(finnish.Tank ? finnish.Tank->Name() : "", campaign ? "PanzerIII" : "");
    EXPECT_EQ(soviet.Tank ? soviet.Tank->Name() : "", campaign ? "T34" : "");
    // After 30 more seconds of the same stopped hour it must still be the same tank, not a newer
    // one.
    const Ref<Object> first = soviet.Tank;
    Wait(30);
    EXPECT_EQ(soviet.Tank, first);
  }
}

}  // namespace

}  // namespace motti
