/*
 * Tests what blasts, fire, digging and harvests do to terrain, and how the sandbox generator lays
 * out its tiles. The first kind of test uses the flat field from Begin and plants its own pines;
 * the second goes through Generate, which replaces that field with a generated map. Refused
 * changes are detected by comparing the terrain's edit count before and after.
 */
#include "platform/terrain/terrain.h"

#include "campaign/strongpoint_control.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "support/battle_test.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "terrain/tree_felling.h"

namespace motti {
namespace {

class TerrainTest : public BattleTest {
 protected:
  static Terrain& Field() { return *TerrainAt(kZero); }
  // Positive below the field's first level. It measures from kGround, so it means something only
  // on the flat field, not on a generated map.
  static float DepthAt(Vec3 point) { return kGround - *GroundHeight(point); }
  // Tree positions are shares of the tile's size, not metres: x = 54 on a field that starts at
  // -500 and is 1000 wide becomes 0.554. The list is changed and then set back as a whole.
  static void PlantPine(Vec3 place) {
    List<Tree> trees = Field().Trees();
    trees.Add({.Position = (place - Field().Origin()) / Field().Size()});
    Field().SetTrees(trees);
  }
  // Begin comes first because it creates the game record and fills in its defaults. The settings
  // must be in place before "SandboxMain" loads, as the map is built from them.
  void Generate(TerrainType type, float water, float hills, float trees) {
    Begin();
    GameManager& game = *GameManager::Instance;
    game.SandboxTerrainType = type;
    game.SandboxTerrainWater = water;
    game.SandboxTerrainHills = hills;
    game.SandboxTerrainTrees = trees;
    LoadScene("SandboxMain");
    Wait(0.1f);
  }
};

TEST_F(TerrainTest, CratersStopAtTheDepthLimitAndAtTheEdge) {
  Begin();
  Wait(3.1f);
  TerrainCraterManager& craters = *TerrainCraterManager::Instance;
  // 513 samples span 1000 m in 512 steps, and 250 m from the edge is step 128 exactly, so the
  // depth is read without blending neighbours.
  const Vec3 spot{-250, kGround, -250};  // on a sample
  craters.SmallExplosion(spot, Field());
  EXPECT_NEAR(DepthAt(spot), 1.35f, 0.01f);
  // Six blasts of 1.35 m would dig 8.1 m; the limit stops them at 2.7 m.
  for (int shell = 0; shell < 5; ++shell) craters.SmallExplosion(spot, Field());
  EXPECT_NEAR(DepthAt(spot), 2.7f, 0.01f);

  const std::size_t edits = Field().Edits().size();
  // This blast is 10 m from the edge at -500 and the next has no terrain; neither may add an edit.
  craters.MediumExplosion({-490, kGround, 0}, Field());
  craters.MediumExplosion(kZero, nullptr);
  EXPECT_EQ(Field().Edits().size(), edits);
}

TEST_F(TerrainTest, ThePlayerStandsOnACratersFloor) {
  Begin();
  Object& player = PlayerMotor::Instance->Self();
  // Drops the player from 2 m up and lets him settle. Comparing two results cancels the offset
  // between his position and his feet, leaving just the change in the ground.
  const auto stand_at = [&](Vec3 spot) {
    player.SetPosition(spot + kUp * 2.0f);
    Wait(2);
    return player.Position().y - kGround;
  };
  const Vec3 spot{-250, kGround, -250};
  const float on_snow = stand_at(spot);
  TerrainCraterManager::Instance->MediumExplosion(spot, Field());
  EXPECT_NEAR(stand_at(spot), on_snow - 1.8f, 0.15f);
}

TEST_F(TerrainTest, ABlastFellsTheTreesNearItWhereTheyStood) {
  Begin();
  PlantPine({54, 0, 50});
  PlantPine({57, 0, 50});
  // The pines stand 4 m and 7 m from the blast, one on either side of its reach. A felled tree
  // stays in the list with a HeightScale of 0, so the indices still hold.
  TerrainCraterManager::Instance->SmallExplosion({50, kGround, 50}, Field());
  EXPECT_EQ(Field().Trees()[0].HeightScale, 0);
  EXPECT_EQ(Field().Trees()[1].HeightScale, 1);

  const Ref<Object> fallen = FindObject("PineTreeFall");
  EXPECT_LT(Length(Level(fallen->Position() - Vec3(54, 0, 50))), 0.01f);
  Wait(4);
  // An upright trunk gives 1; below 0.3 it leans more than 72 degrees.
  EXPECT_LT(fallen->FindChild("Trunk")->Up().y, 0.3f);
}

TEST_F(TerrainTest, AClearingFellsEveryTreeWithinItsReachOnEachTileItTouches) {
  Generate(TerrainType::kSnow, 0, 0, 4);
  const Vec3 corner{0, 0, 0};  // where four tiles meet
  constexpr float kReach = 30;
  FellTreesAround(corner, kReach);
  int standing_within = 0;
  int standing_beyond = 0;
  int tiles_cleared = 0;
  for (const Ref<Terrain>& tile : FindAll<Terrain>()) {
    bool cleared = false;
    for (const Tree& tree : tile->Trees()) {
      const float away = Length(Level(tile->FootOf(tree) - corner));
      // The ring from 30 to 40 m is kept in the count to show that the clearing does not fell too
      // much.
      if (away > kReach + 10) continue;
      if (tree.HeightScale <= 0) {
        cleared = true;
      } else {
        ++(away <= kReach ? standing_within : standing_beyond);
      }
    }
    tiles_cleared += cleared;
  }
  EXPECT_EQ(standing_within, 0);
  EXPECT_GT(standing_beyond, 0);
  EXPECT_EQ(tiles_cleared, 4);
}

TEST_F(TerrainTest, ATreeBurnsOnlyOnce) {
  Begin();
  PlantPine({50, 0, 50});
  // Counted after planting but before the fire. If the second bottle lit the tree again, a second
  // fire would be left over once the first is destroyed, and the counts would differ.
  const int objects = world_->ObjectCount();
  for (int bottle = 0; bottle < 2; ++bottle)
    TerrainCraterManager::Instance->CheckTreesNearFire({52, kGround, 50}, 4, Field());
  Wait(3.1f);
  ASSERT_TRUE(FindObject("TreeFirePine"));
  FindObject("TreeFirePine")->Destroy();
  Wait(0.1f);
  EXPECT_EQ(world_->ObjectCount(), objects);
}

TEST_F(TerrainTest, EditsAndLookupsBeyondWhatTheTerrainHasAreHarmless) {
  Begin();
  TerrainModManager& land = *TerrainModManager::Instance;
  const std::size_t edits = Field().Edits().size();
  land.FieldGrowth(kZero, 3);
  land.Dig({-500, 0, 0}, Field(), 1);
  land.PlowField({495, 0, 0});
  EXPECT_EQ(Field().Edits().size(), edits);
  // The point lies 400 m past the edge both ways, yet the lookup still answers: 30 + 3 = 33.
  EXPECT_NEAR(land.GetTerrainHeight({900, 0, -900}), 30 + kGround, 0.01f);

  // A harvest takes 2 from each cell, yet an odd count ends at nothing, not below.
  Field().SetDetailKinds({DetailKind{}});
  // One cell beside the middle gets a count of 1, which less 2 would be -1; its neighbour starts
  // with nothing. Both must read 0.
  Field().WriteDetail(0, 255, 255, Grid<int>(1, 1, 1));
  land.FieldHarvest(kZero, 0);
  EXPECT_EQ(Field().DetailCount(0, 255, 255), 0);
  EXPECT_EQ(Field().DetailCount(0, 255, 256), 0);
}

TEST_F(TerrainTest, TilesMeetWithoutAStepAndFollowTheSettings) {
  struct Survey {
    float Flooded = 0;
    float Highest = 0;
    int Trees = 0;
    int Strays = 0;  // trees beyond their tile
  };
  const auto survey = [&](TerrainType type, float water, float hills, float trees) {
    Generate(type, water, hills, trees);
    Survey found;
    for (float along = -990; along < 1000; along += 20) {
      for (const float seam : {-500.0f, 0.0f, 500.0f}) {
        // The two lookups lie 1 cm to either side of the seam, so they read different tiles.
        EXPECT_NEAR(*GroundHeight({seam - 0.01f, 0, along}), *GroundHeight({seam + 0.01f, 0, along}), 0.05f);
        EXPECT_NEAR(*GroundHeight({along, 0, seam - 0.01f}), *GroundHeight({along, 0, seam + 0.01f}), 0.05f);
        // 100 points along each of 3 seams make 300, so Flooded ends as a share from 0 to 1.
        found.Flooded += (*GroundHeight({seam, 0, along}) < 0) / 300.0f;
        found.Highest = std::max(found.Highest, *GroundHeight({seam, 0, along}));
      }
    }
    for (const Ref<Terrain>& tile : FindAll<Terrain>()) {
      found.Trees += tile->Trees().Count();
      for (int tree = 0; tree < tile->Trees().Count(); ++tree) {
        const Vec3 share = tile->Trees()[tree].Position;
        found.Strays += share.x < 0 || share.x > 1 || share.z < 0 || share.z > 1;
      }
    }
    EXPECT_EQ(Field().DetailKinds().empty(), type == TerrainType::kSnow);
    return found;
  };
  const Survey lakes = survey(TerrainType::kGrassland, 4, 0, 0);
  const Survey fells = survey(TerrainType::kSnow, 0, 4, 4);
  EXPECT_GT(lakes.Flooded, 0.3f);
  EXPECT_LT(fells.Flooded, 0.02f);
  EXPECT_GT(fells.Highest, lakes.Highest + 15);
  EXPECT_GT(fells.Trees, 45000);
  EXPECT_LT(lakes.Trees, 6500);
  EXPECT_EQ(lakes.Strays + fells.Strays, 0);
}

TEST_F(TerrainTest, OnAFieldOfLakesTheBasesStandOnDryLand) {
  Generate(TerrainType::kGrassland, 4, 0, 2);
  Wait(1);
  const std::vector<Ref<StrongpointControl>> bases = FindAll<StrongpointControl>();
  // Without this check, the loop below would pass on a map with no bases.
  ASSERT_EQ(bases.size(), 6);
  // Above the highest swell of the water.
  for (const Ref<StrongpointControl>& base : bases) EXPECT_GT(*GroundHeight(base->Position()), 0.15f);
}

}  // namespace
}  // namespace motti
