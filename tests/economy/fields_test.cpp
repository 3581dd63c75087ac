/*
 * Follows fields from planting to harvest, the labourers who work them, and the check for free
 * ground around the player. Growth is read both from FieldControl and from the plants drawn on the
 * terrain, and the head count from the labourers who stand on the field. The steps depend on
 * elapsed game time, so each wait counts on the ones before it.
 */
#include "content/buildings/buildings.h"
#include "content/economy/labour.h"
#include "economy/economy_test.h"
#include "economy/fields/field_control.h"
#include "economy/fields/field_manager.h"
#include "economy/fields/human_motor.h"
#include "economy/fields/slave_manager.h"
#include "platform/terrain/terrain.h"
#include "shell/game_main_ui.h"
#include "terrain/terrain_mod_manager.h"

namespace motti {

namespace {

using FieldsTest = EconomyTest;

TEST_F(FieldsTest, AFieldGrowsOnlyUnderLabourAndIsHarvestedByHeadCount) {
  Begin();
  FieldManager& fields = *FieldManager::Instance;
  fields.BuildField(Crop::kNone);
  EXPECT_FALSE(fields.ActiveField);
  fields.BuildField(Crop::kTobacco);
  const FieldControl& field = *fields.ActiveField->Get<FieldControl>();
  // Counts the plants of one layer in a single cell of the terrain's detail map.
  const auto plants = [](int layer) { return TerrainModManager::Instance->TerrainMain->DetailCount(layer, 256, 256); };
  constexpr int kTobacco = 1;
  constexpr int kSeedlings = 4;

  Wait(10.5f);
  EXPECT_EQ(field.Maturity, 0);
  // The three stand still on the field, so the head count stays at three until the harvest.
  for (const float x : {-4, 4, 8}) Place(templates::kLabourer, x, 4).Get<HumanMotor>()->MoveActivity = 0;
  Wait(5);
  EXPECT_TRUE(field.TerrainTexChanged);
  EXPECT_EQ(plants(kSeedlings), 0);
  Wait(1);
  EXPECT_EQ(plants(kSeedlings), 16);
  Wait(9);
  EXPECT_EQ(plants(kSeedlings), 0);
  EXPECT_EQ(plants(kTobacco), 16);

  // Reads the yield 96 s after the labourers came, when the plants are already gone but a second
  // before the message and the return to maturity 0.
  Wait(65 + 16);
  EXPECT_EQ(field.Yield, 51);
  EXPECT_EQ(plants(kTobacco), 0);
  Wait(1);
  EXPECT_EQ(Message(), "Field Harvested");
  EXPECT_EQ(field.Maturity, 0);
}

TEST_F(FieldsTest, ALabourerFollowsOntoAFieldAndStaysThere) {
  Begin();
  const FieldControl& field = *Place(templates::kYamsField, 0, 25).Get<FieldControl>();
  Object& labourer = Place(templates::kLabourer, 0, 2);
  SlaveManager& labour = *SlaveManager::Instance;
  // Called right after placing, before any time has passed, so there is nobody to follow yet. The
  // same call works once the labour panel is shown.
  labour.SlaveFollow();
  EXPECT_TRUE(labour.SlavesFollowing.IsEmpty());

  Wait(0.2f);
  EXPECT_TRUE(GameMainUI::Instance->SlaveUI->IsShown());
  labour.SlaveFollow();
  MovePlayer(0, 28);
  Wait(25);
  EXPECT_NEAR(labourer.Position().z, 25, 1);
  EXPECT_EQ(field.SlavesWorking, 1);

  labour.SlavesStayWork();
  // He has been told to stay, so the player's leaving must not draw him off the field. Only moving
  // him away by hand brings the count back to 0.
  MovePlayer(0, 100);
  Wait(10);
  EXPECT_EQ(field.SlavesWorking, 1);
  labourer.Move({50, 0, 0});
  Wait(0.2f);
  EXPECT_EQ(field.SlavesWorking, 0);
}

TEST_F(FieldsTest, TheCheckerNoticesFieldsAndBuildingsAtItsCorners) {
  Begin();
  for (const Template* obstacle : {&templates::kSugarField, &templates::kHouse}) {
    Object& placed = Place(*obstacle, 12, 12);
    Wait(1.2f);
    EXPECT_TRUE(FieldManager::Instance->NoSpaceToPlantField);
    // Moved away, not destroyed: the flag must clear by itself, and the ground is free for the
    // next obstacle.
    placed.Move({100, 0, 0});
    Wait(1.2f);
    EXPECT_FALSE(FieldManager::Instance->NoSpaceToPlantField);
  }
}

}  // namespace

}  // namespace motti
