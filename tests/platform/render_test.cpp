// Draws real scenes off screen and looks at the pixels. The pictures are left in the tests' temporary folder.
#include <gtest/gtest.h>

#include "common/layers.h"
#include "content/buildings/buildings.h"
#include "content/effects/effects.h"
#include "content/ground/ground_covers.h"
#include "content/infantry/soldiers.h"
#include "content/scenes/scenes.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/kit.h"
#include "platform/render/lamp.h"
#include "platform/render/model_view.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/shelter.h"
#include "platform/render/sign.h"
#include "platform/render/terrain_view.h"
#include "platform/terrain/terrain.h"
#include "shell/game_manager.h"
#include "shell/time_manager.h"

namespace motti {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Nothing the tests place in a scene is magenta, so a pixel of this colour is one where only the
// plain background shows.
constexpr Colour kMagenta{1, 0, 1};
constexpr Colour kRed{1, 0, 0};
constexpr Colour kBlue{0, 0, 1};

// Glowing and without grain, the block comes out in exactly its Tint, with no lamp in the scene.
// The tests can therefore compare pixels with == rather than within a margin.
const Model kBlock("TestBlock", [](Kit& kit) { kit.Glowing().Grain(0).Box(Colour(), kZero, Vec3(1)); });
const Model kPane("TestPane", [](Kit& kit) { kit.Lamplit().Box(Colour::Hex(0x3a5068), kZero, Vec3(1)); });

// The fixture gives each test its own renderer, world and picture. Draw renders the world as it
// stands and copies the pixels into picture_; Middle, Count, Average and Keep then speak of that
// last Draw, so a change to the scene shows in them only after another one.
class RenderTest : public testing::Test {
 protected:
  // A fault counted by the world fails the test even if its pixels were right.
  void TearDown() override { EXPECT_EQ(world_.FaultCount(), 0); }

  Camera& AddCamera(Vec3 position, Vec3 angles = kZero) {
    Camera& camera = NewObject("Camera", position, angles).Add<Camera>();
    camera.Order = 100;
    camera.Behind = Backdrop::kPlain;
    camera.Background = kMagenta;
    return camera;
  }
  static ModelView& AddBlock(Vec3 position, Colour colour) {
    ModelView& view = NewObject("Block", position).Add<ModelView>(kBlock);
    view.Tint = colour;
    return view;
  }
  // The order of the covers matters to callers: WriteGround takes 0 for snow and 1 for dark earth.
  static Terrain& AddGround(Vec3 corner) {
    Terrain& terrain = NewObject("Ground", corner).Add<Terrain>(TerrainLayout{.StartHeight = 0.1f});
    terrain.SetGroundCovers({&covers::kSnow, &covers::kDarkEarth});
    terrain.Self().Add<TerrainView>();
    return terrain;
  }

  DrawCost Draw(int width = kWidth, int height = kHeight) {
    const DrawCost cost = renderer_.Draw(width, height);
    picture_ = renderer_.Read();
    return cost;
  }
  void Keep(std::string_view name) const { picture_.WritePng(fmt::format("{}{}.png", testing::TempDir(), name)); }
  Colour Middle() const { return picture_.At(picture_.Width / 2, picture_.Height / 2); }
  // Counts exact matches only, from first_row down to the bottom of the picture.
  int Count(Colour colour, int first_row = 0) const {
    int count = 0;
    for (int y = first_row; y < picture_.Height; ++y) {
      for (int x = 0; x < picture_.Width; ++x) count += picture_.At(x, y) == colour;
    }
    return count;
  }
  // Samples one pixel in ten each way, hence the factor of 100. At 1280 by 720 that is 128 * 72 =
  // 9,216 samples, and 921,600 / 100 gives the same number. A side that is no multiple of 10 would
  // make the result slightly too bright.
  Vec3 Average() const {
    Vec3 sum = kZero;
    for (int y = 0; y < picture_.Height; y += 10) {
      for (int x = 0; x < picture_.Width; x += 10)
        sum += Vec3(picture_.At(x, y).R, picture_.At(x, y).G, picture_.At(x, y).B);
    }
    return sum * 100.0f / static_cast<float>(picture_.Width * picture_.Height);
  }

  // Declared before the world so that it is destroyed after it.
  Renderer renderer_{Renderer::Target::kOffScreen};
  World world_{{.Scenes = GameScenes()}};
  Picture picture_;
};

TEST_F(RenderTest, AWinterDayPassesWithinTheBudget) {
  // Scene 0 is loaded and advanced first so that GameManager::Instance exists to take the
  // settings, which must be in place before SandboxMain is loaded.
  LoadScene(0);
  world_.Advance();
  GameManager& game = *GameManager::Instance;
  game.GameMode = GameMode::kSandbox;
  game.Mode = Difficulty::kNormal;
  game.SandboxTerrainType = TerrainType::kSnow;
  game.SandboxTerrainHills = 4;
  game.SandboxTerrainTrees = game.SandboxTerrainWater = 2;
  LoadScene("SandboxMain");
  world_.RunFor(1);
  int trees = 0;
  for (const Ref<Terrain> terrain : FindAll<Terrain>()) trees += terrain->Trees().Count();
  EXPECT_GT(trees, 24'000);

  const auto at = [](float x, float z) { return OnGround({x, 0, z - 40}); };
  Camera& camera = AddCamera(at(0, 0) + kUp * 2.2f, {2, 90, 0});
  camera.Behind = Backdrop::kSky;
  AddEffect(camera.Self(), "Snow", effects::kSnowfall);
  Spawn(&templates::kHouse, at(24, -9), FromHeading(300));
  NewObject("Fire", at(11, 1)).Add<Emitter>(effects::kCampFire);
  NewObject("Wreck", at(70, 30)).Add<Emitter>(effects::kWreckSmoke);
  // The snow, fire and smoke get nine seconds to build up before the soldiers arrive and the first
  // picture is taken.
  world_.RunFor(9);
  for (int man = 0; man < 24; ++man) Spawn(&templates::kFinnishSoldier, at(8 + man * 1.5f, 3 + man % 4 * 2));

  // Stops the clock at the given hour, runs the world briefly so that the light follows, then
  // draws. The budget is checked at each hour, and the average colour goes back for comparison
  // between hours.
  const auto light_at = [&](int hour, std::string_view name) {
    TimeManager::Instance->TimeFactor = 0;
    TimeManager::Instance->StartHour = hour;
    world_.RunFor(1.1f);
    const DrawCost cost = Draw(1280, 720);
    Keep(name);
    EXPECT_LE(cost.Triangles, 80'000) << name;
    EXPECT_LE(cost.DrawCalls, 300) << name;
    return Average();
  };
  const Vec3 dawn = light_at(4, "dawn");
  const Vec3 noon = light_at(12, "noon");
  const Vec3 night = light_at(23, "night");
  // Red is compared as a share of green, so the darker dawn can still count as pinker than noon.
  EXPECT_GT(dawn.r / dawn.g, noon.r / noon.g + 0.05f) << "dawn is pink";
  EXPECT_GT(noon.g, 0.6f);
  EXPECT_LT(night.g, noon.g / 2);
  EXPECT_GT(night.g, 0.15f) << "the night is readable";
  EXPECT_GT(night.b, night.r * 1.25f) << "and blue";
}

TEST_F(RenderTest, ACraterShowsAtOnceAndRebuildsOnlyItsChunks) {
  Terrain& terrain = AddGround(kZero);
  NewObject("Sun", kZero, {35, 0, 0}).Add<Lamp>(LampKind::kSun);
  // Height sample 136 of 256 along both sides, at the start height of 0.1, so the spot lies on the
  // surface.
  const Vec3 spot = terrain.Size() * Vec3(136 / 256.0f, 0.1f, 136 / 256.0f);
  AddCamera(spot + Vec3(0, 8, -12)).Self().Face(spot);
  AddBlock(spot + kDown, {0, 1, 0});
  // The first draw builds the chunks in view; the second, with nothing changed, must build none.
  EXPECT_GT(Draw().GroundChunksBuilt, 15);
  EXPECT_EQ(Count({0, 1, 0}), 0);
  EXPECT_EQ(Draw().GroundChunksBuilt, 0);

  // The 3 by 3 heights cover samples 135 to 137, centred on the spot. The 4 by 4 ground cells run
  // from 134 to 137, two on either side of sample 136. Snow goes to 0 there and dark earth to 1,
  // and the whole change must cost one chunk.
  terrain.WriteHeights(135, 135, Grid<float>(3, 3, 0.094f));
  terrain.WriteGround(0, 134, 134, Grid<float>(4, 4, 0));
  terrain.WriteGround(1, 134, 134, Grid<float>(4, 4, 1));
  EXPECT_EQ(Draw().GroundChunksBuilt, 1);
  EXPECT_GT(Count({0, 1, 0}), 0) << "the buried block is laid bare";
  // This pixel lies 35 to the right of the middle, beside the block, where snow would be far
  // brighter.
  EXPECT_LT(picture_.At(kWidth / 2 + 35, kHeight / 2).G, 0.4f) << "in dark earth";
}

TEST_F(RenderTest, RoughGroundHasNoCracksBetweenChunksOrTiles) {
  for (int tile = 0; tile < 4; ++tile) {
    const int west = tile % 2 * 256;
    const int south = tile / 2 * 256;
    Grid<float> heights(257, 257);
    for (int row = 0; row < 257; ++row) {
      for (int column = 0; column < 257; ++column) {
        // The noise is read at positions counted across the tiles, so neighbours agree along their
        // shared edge: column 256 of the first tile and column 0 of the next both read at 256 *
        // 0.11. A gap seen there comes from the drawing, not from the heights.
        heights(row, column) = 0.1f + 0.02f * Noise((west + column) * 0.11f, (south + row) * 0.11f);
      }
    }
    AddGround({tile % 2 * 500, 0, tile / 2 * 500}).WriteHeights(0, 0, heights);
  }
  Camera& camera = AddCamera({470, 60, 420});
  for (float heading : {0, 70, 160, 250}) {
    camera.Self().SetAngles({10, heading, 0});
    Draw();
    // With the camera tilted 10 degrees down, the lower half of the picture should hold nothing
    // but ground, so one magenta pixel there is a crack.
    EXPECT_EQ(Count(kMagenta, kHeight / 2), 0) << heading;
  }
}

TEST_F(RenderTest, CamerasKeepTheirOrderAndLayers) {
  Camera& camera = AddCamera(kZero);
  AddBlock({0, 0, 3}, kRed);
  ModelView& held = AddBlock({0, 0, 6}, kBlue);
  held.Self().SetLayer(layers::kHeld);
  Draw();
  EXPECT_EQ(Middle(), kRed);
  // The blue block stands behind the red one, yet its layer is now drawn over what the camera drew
  // before.
  camera.CloseLayers = {layers::kHeld};
  Draw();
  EXPECT_EQ(Middle(), kBlue) << "what is held shows through a wall";

  // Same place, but facing away from both blocks and drawn later, since 101 comes after 100. Its
  // plain background paints over the first camera's picture.
  Camera& cover = AddCamera(kZero, {0, 180, 0});
  cover.Order = 101;
  Draw();
  EXPECT_EQ(Middle(), kMagenta);
  EXPECT_TRUE(held.IsSeen()) << "a covered camera still sees";
  EXPECT_TRUE(held.IsDrawn());
  // Only the camera that faces away is left, so the block is neither seen nor drawn.
  camera.Disable();
  EXPECT_FALSE(held.IsSeen());
  EXPECT_FALSE(held.IsDrawn());
}

// The rules' "drawn" is what the view draws, on the widest screen: out to the fog and no further, further for a flyer,
// and nothing too small to show.
TEST_F(RenderTest, AModelCountsAsDrawnWhereTheViewDrawsIt) {
  // Seen and drawn are separate answers. In the second case the block is 360 m ahead, inside the
  // far clip of 500, but about 553 m away in a straight line, so it is seen yet lost in the fog.
  // In the third it is past the far clip, so not seen, but still drawn for an eye at 200 m.
  struct Case {
    Vec3 eye;
    Backdrop behind;
    float far_clip;
    Vec3 block;
    bool seen;
    bool drawn;
  };
  const Case cases[] = {
      {kZero, Backdrop::kSky, 500, {0, 0, 100}, true, true},
      {kZero, Backdrop::kSky, 500, {420, 0, 360}, true, false},        // in the frame, but beyond the fog
      {{0, 200, 0}, Backdrop::kSky, 500, {0, 200, 800}, false, true},  // a flyer sees further
      {kZero, Backdrop::kPlain, 500, {420, 0, 360}, true, true},       // no fog
      {kZero, Backdrop::kPlain, 2000, {0, 0, 900}, true, true},
      {kZero, Backdrop::kPlain, 2000, {0, 0, 1000}, true, false},  // a speck
  };
  Camera& camera = AddCamera(kZero);
  ModelView& block = AddBlock(kZero, kRed);
  // Without a shadow, hiding the block can change the triangle count only through the block
  // itself.
  block.CastsShadow = false;
  for (const Case& test : cases) {
    const std::string where = fmt::format("from height {} to ({}, {})", test.eye.y, test.block.x, test.block.z);
    camera.Self().SetPosition(test.eye);
    camera.Behind = test.behind;
    camera.FarClip = test.far_clip;
    block.Self().SetPosition(test.block);
    block.Self().Show();
    EXPECT_EQ(block.IsSeen(), test.seen) << where;
    EXPECT_EQ(block.IsDrawn(), test.drawn) << where;
    // The picture is 840 by 360, a 21:9 screen, wide enough to take in the block 420 m to the
    // side. IsDrawn is then checked against the renderer: hiding the block must lower the triangle
    // count exactly when it was said to be drawn.
    const int with = Draw(kHeight * 21 / 9, kHeight).Triangles;
    block.Self().Hide();
    EXPECT_EQ(with > Draw(kHeight * 21 / 9, kHeight).Triangles, test.drawn) << where;
  }
}

TEST_F(RenderTest, ARigGivesWayToItsStandInUnlessTheLensBringsItNear) {
  Camera& camera = AddCamera(kZero);
  AddBlock({0, 0, 30}, kBlue).StandInFor(AddBlock({0, 0, 30}, kRed).Self(), 20);
  Draw();
  EXPECT_EQ(Middle(), kBlue);
  camera.FieldOfView = 15;
  Draw();
  EXPECT_EQ(Middle(), kRed);

  // The finer the quality in use, the further off the rig is still drawn in its own right.
  ModelView& rig = AddBlock(kZero, kRed);
  ModelView& stand_in = AddBlock(kZero, kBlue);
  stand_in.StandInFor(rig.Self(), 20);
  struct Case {
    QualityLevel level;
    float within;  // metres to the last that the rig is drawn
  };
  for (const Case test :
       {Case{QualityLevel::kLow, 20}, Case{QualityLevel::kMedium, 32}, Case{QualityLevel::kHigh, 50}}) {
    Use<Quality>().Level = test.level;
    // Two metres either side of the limit: on the low level the rig is drawn at 18 m but not at 22
    // m.
    for (const float metres : {test.within - 2, test.within + 2}) {
      camera.FieldOfView = 60;
      for (ModelView* view : {&rig, &stand_in}) view->Self().SetPosition({0, 0, metres});
      EXPECT_EQ(rig.IsDrawn(), metres < test.within) << "at " << metres << " m on level " << Use<Quality>().Number();
      EXPECT_TRUE(stand_in.IsDrawn()) << metres << " m";
      camera.FieldOfView = 30;
      EXPECT_TRUE(rig.IsDrawn()) << "through a lens, at " << metres << " m";
    }
  }
  Use<Quality>().Level = QualityLevel::kLow;
}

TEST_F(RenderTest, SmokeOutlivesItsEmitterAndABurstHidesItsObject) {
  AddCamera({0, 5, -30});
  Object& smoke = NewObject("Smoke");
  smoke.Add<Emitter>(effects::kWreckSmoke);
  Emitter& burst = NewObject("Burst").Add<Emitter>(effects::kSmallBurst);
  burst.HidesAtEnd = true;
  world_.RunFor(1);
  EXPECT_TRUE(burst.Self().IsShown());
  world_.RunFor(3);
  EXPECT_FALSE(burst.Self().IsShown());

  // The particles already in the air must outlive their object: some still show a second later,
  // and after twelve seconds the picture is bare and no emitter lingers.
  smoke.Destroy();
  world_.RunFor(1);
  Draw();
  EXPECT_LT(Count(kMagenta), kWidth * kHeight - 500);
  world_.RunFor(11);
  Draw();
  EXPECT_EQ(Count(kMagenta), kWidth * kHeight);
  EXPECT_TRUE(Emitter::Lingering().empty());
}

TEST_F(RenderTest, SnowFallsAroundAShelterButNotInIt) {
  AddCamera(kZero);
  NewObject("Snow").Add<Emitter>(effects::kBlizzard);
  world_.RunFor(0.5f);
  Draw();
  // The world does not run again in this test, so the flakes stay where they are and any change in
  // the count comes from the shelter alone.
  const int clear = Count(kMagenta);
  EXPECT_LT(clear, kWidth * kHeight - 500);

  Object& house = NewObject("House", {0, 0, 100});
  house.Add<Shelter>(kZero, Vec3(10));
  Draw();
  EXPECT_EQ(Count(kMagenta), clear);

  house.SetPosition({0, 0, 20});
  Draw();
  EXPECT_GT(Count(kMagenta), clear + 200);
  // Centred at z = 20, a half size of 40 reaches from -20 to 60, so the camera itself is now
  // inside and no flake may show.
  house.Get<Shelter>()->HalfSize = Vec3(40);
  Draw();
  EXPECT_EQ(Count(kMagenta), kWidth * kHeight);
}

TEST_F(RenderTest, AWindowPaneKeepsItsColourByDayAndShowsLamplightByNight) {
  AddCamera(kZero);
  NewObject("Pane", {0, 0, 3}).Add<ModelView>(kPane);
  Object& sun = NewObject("Sun", kZero, {40, 30, 0});
  sun.Add<Lamp>(LampKind::kSun);
  world_.RunFor(0.1f);
  Draw();
  const Colour day = Middle();
  EXPECT_LT(day.R, day.B);

  // This was the only lamp, and with it gone the same pane must turn from bluish to a warm glow.
  sun.Destroy();
  world_.RunFor(0.1f);
  Draw();
  const Colour night = Middle();
  EXPECT_GT(night.R, 0.6f);
  EXPECT_GT(night.R, 2 * night.B);
}

TEST_F(RenderTest, ASignShowsThroughWallsOnlyWhenOnTop) {
  AddCamera(kZero);
  // The block stands between the camera and the sign. It glows pure red, so it adds no pixels of
  // the sign's colour to the count.
  AddBlock({0, 0, 1}, {1, 0, 0});
  Sign& sign = NewObject("Sign", {0, 0, 5}).Add<Sign>("Мотти");
  Draw();
  EXPECT_GT(Count(Colour()), 200);
  sign.OnTop = false;
  Draw();
  EXPECT_EQ(Count(Colour()), 0);
}

}  // namespace
}  // namespace motti
