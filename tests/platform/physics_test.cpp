#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/collider_index.h"
#include "platform/physics/internal/geometry.h"
#include "platform/physics/internal/simulation.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

class Recorder final : public Component {
 public:
  std::vector<Contact> Hits;
  std::vector<Object*> Entries;
  std::vector<Object*> Exits;

 private:
  void Hit(const Contact& contact) override { Hits.push_back(contact); }
  void Entered(Object& other) override { Entries.push_back(&other); }
  void Left(Object& other) override { Exits.push_back(&other); }
};

class Pusher final : public Component {
 public:
  explicit Pusher(Vec3 force) : force_(force) {}

 private:
  void Step() override { Self().Get<Body>()->AddForce(force_); }
  Vec3 force_;
};

// A 128 m tile with its ground at about height 0.
Terrain& AddTile(float west, float waves = 0) {
  Object& tile = NewObject("Tile", {west, -10, -64});
  Terrain& terrain = tile.Add<Terrain>(TerrainLayout{.Size = {128, 100, 128}, .HeightResolution = 65});
  Grid<float> heights(65, 65);
  for (int row = 0; row < 65; ++row) {
    for (int column = 0; column < 65; ++column) {
      heights(row, column) = 0.1f + waves / 100 * std::sin((west + column * 2) / 15 + row / 9.0f);
    }
  }
  terrain.WriteHeights(0, 0, heights);
  tile.Add<Collider>(Shape::Ground());
  return terrain;
}

// The same hills with a pit dug near the middle, one sample in it standing up to `spike`.
Terrain& AddHillsWithAPit(float spike) {
  Terrain& terrain = AddTile(0, 3);
  Grid<float> pit(4, 4, 0.02f);
  pit(1, 2) = spike;
  terrain.WriteHeights(30, 30, pit);
  return terrain;
}

Body& AddMan(Vec3 feet) {
  Object& man = NewObject("Man", feet);
  man.Add<Collider>(Shape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}), 0.35f);
  return man.Add<Body>(BodySettings{.Mass = 50, .Drag = 1, .Constraints = kRotationFrozen});
}

Body& AddCrate(Vec3 centre, Vec3 size, const BodySettings& settings) {
  Object& crate = NewObject("Crate", centre);
  crate.Add<Collider>(Shape::Box(size));
  return crate.Add<Body>(settings);
}

constexpr float kMarchingSpeed = 320 / 50.0f - kGravity * 0.35f;

TEST(Forces, ActForOneStepAlsoOnAFreshBody) {
  World world;
  Body& body = AddCrate(kZero, Vec3(1), {.Mass = 2, .Gravity = false});
  body.AddForce(kForward * 2000.0f);
  body.AddForce(kForward * 3000.0f);
  world.RunFor(1);
  EXPECT_NEAR(body.Velocity().z, 50, 1e-3f);
}

TEST(Forces, DragAndFrictionGiveThePredictedTopSpeed) {
  World world;
  AddTile(0);
  Body& man = AddMan({5, 0, 0});
  man.Self().Add<Pusher>(kRight * 320.0f);
  world.RunFor(10);
  EXPECT_NEAR(man.Speed(), kMarchingSpeed, 0.02f);
}

TEST(Forces, SleepHoldsABodyInTheAirUntilItIsPushed) {
  World world;
  Body& body = AddCrate({0, 50, 0}, Vec3(1), {});
  body.SetVelocity(kRight);
  body.Sleep();
  world.RunFor(1);
  EXPECT_EQ(body.Position(), Vec3(0, 50, 0));
  body.AddExplosionForce(100, {0, 50, -5}, 10);
  world.RunFor(1);
  EXPECT_NEAR(body.Velocity().z, 100 * 0.5f * kStepTime, 1e-4f);
  EXPECT_LT(body.Position().y, 46);
}

TEST(Ground, AWalkerCrossesHillsAndSeamsWithoutSnaggingOrBouncing) {
  World world;
  AddTile(-128, 0.5f);
  AddTile(0, 0.5f);
  Body& man = AddMan(OnGround({-60, 0, 0.7f}));
  man.Self().Add<Pusher>(kRight * 320.0f);
  world.RunFor(5);
  while (man.Position().x < 40 && Now() < 60) {
    const float speed = man.Speed();
    world.Advance();
    ASSERT_NEAR(man.Speed(), speed, 0.03f) << man.Position().x;
    ASSERT_NEAR(man.Speed(), kMarchingSpeed, 0.5f);
    ASSERT_NEAR(man.Position().y, *GroundHeight(man.Position()), 0.01f);
  }
  EXPECT_GE(man.Position().x, 40);
}

TEST(Ground, ARestingBodyFallsIntoANewCrater) {
  World world;
  Terrain& terrain = AddTile(0);
  Body& crate = AddCrate({20, 0.5f, 0}, Vec3(1), {});
  world.RunFor(4);
  ASSERT_TRUE(crate.IsAsleep());

  Grid<float> heights = terrain.Heights();
  for (int cell = 0; cell < 9; ++cell) heights(31 + cell / 3, 9 + cell % 3) -= 0.015f;
  terrain.WriteHeights(0, 0, heights);
  world.RunFor(2);
  EXPECT_EQ(terrain.Edits().back().Where, (GridWindow{9, 31, 3, 3}));
  EXPECT_NEAR(crate.Position().y, -1, 0.02f);
}

// A window of a terrain's grid is written and read a row at a time: only the cells that lie on the grid are touched,
// the rest read as zero, and the edit names the smallest rectangle of cells whose value changed.
TEST(Ground, WindowsOfAGridBeyondItsEdgesTouchOnlyItsCellsAndNameWhatChanged) {
  World world;
  constexpr int kCells = 16;
  Terrain& terrain = NewObject("Tile").Add<Terrain>(TerrainLayout{.DetailResolution = kCells});
  terrain.SetDetailKinds({DetailKind{}});
  std::vector<int> model(kCells * kCells, 0);
  for (const GridWindow window : {GridWindow{-2, -3, 5, 6}, GridWindow{13, 12, 5, 6}, GridWindow{4, 5, 7, 3},
                                  GridWindow{4, 5, 7, 3}, GridWindow{-9, 3, 4, 4}, GridWindow{2, 16, 3, 3}}) {
    Grid<int> counts(window.Rows, window.Columns);
    GridWindow changed{kCells, kCells, -kCells, -kCells};
    for (int row = 0; row < window.Rows; ++row) {
      for (int column = 0; column < window.Columns; ++column) {
        const int at_row = window.Row + row;
        const int at_column = window.Column + column;
        counts(row, column) = (row + column) % 3 == 0 ? 0 : at_row * 7 + at_column + 1;
        if (at_row < 0 || at_row >= kCells || at_column < 0 || at_column >= kCells) continue;
        if (std::exchange(model[at_row * kCells + at_column], counts(row, column)) == counts(row, column)) continue;
        const int end_column = std::max(changed.EndColumn(), at_column + 1);
        const int end_row = std::max(changed.EndRow(), at_row + 1);
        changed.Column = std::min(changed.Column, at_column);
        changed.Row = std::min(changed.Row, at_row);
        changed = {changed.Column, changed.Row, end_column - changed.Column, end_row - changed.Row};
      }
    }
    const std::size_t edits = terrain.Edits().size();
    terrain.WriteDetail(0, window.Column, window.Row, counts);
    if (changed.IsEmpty()) {
      EXPECT_EQ(terrain.Edits().size(), edits);
    } else {
      ASSERT_EQ(terrain.Edits().size(), edits + 1);
      EXPECT_EQ(terrain.Edits().back().Where, changed);
    }
    const Grid<int> read = terrain.ReadDetail(0, window);
    for (int row = 0; row < window.Rows; ++row) {
      for (int column = 0; column < window.Columns; ++column) {
        const int at_row = window.Row + row;
        const int at_column = window.Column + column;
        const bool on_grid = at_row >= 0 && at_row < kCells && at_column >= 0 && at_column < kCells;
        EXPECT_EQ(read(row, column), on_grid ? model[at_row * kCells + at_column] : 0) << at_row << ", " << at_column;
      }
    }
  }
  for (int cell = 0; cell < kCells * kCells; ++cell)
    EXPECT_EQ(terrain.DetailCount(0, cell / kCells, cell % kCells), model[cell]);
}

TEST(Ground, AWalkerSlidesRoundATrunkThatStopsRays) {
  static constexpr TreeKind kKind{.TrunkRadius = 0.3f, .TrunkHeight = 10};
  World world;
  Terrain& terrain = AddTile(0);
  terrain.SetTreeKinds({&kKind});
  terrain.SetTrees({{.Position = {16 / 128.0f, 0, 0.5f}}});
  EXPECT_NEAR(CastRay({1, 1, 0}, kRight, 100)->Distance, 14.7f, 1e-3f);

  Body& man = AddMan({5, 0, 0.05f});
  man.Self().Add<Pusher>(kRight * 320.0f);
  world.RunFor(10);
  EXPECT_GT(man.Position().x, 22);
  EXPECT_GT(man.Position().z, 0.55f);
}

TEST(Ground, RaysLandOnTheSurfaceFromAnyDirection) {
  World world;
  const Terrain& terrain = AddTile(0, 3);
  Generator chance(5);
  for (int i = 0; i < 500; ++i) {
    // Every other ray aims exactly at a sample, where six triangles meet.
    const float z = i % 2 ? chance.Float(-40, 40) : 2.0f * chance.Int(-20, 20);
    const Vec3 target = OnGround({i % 2 ? chance.Float(20, 100) : 2.0f * chance.Int(10, 50), 0, z});
    const Vec3 from = target + (i % 4 ? Level(chance.InsideSphere()) * 300.0f : kZero) + kUp * 150.0f;
    const std::optional<RayHit> hit = CastRay(from, target - from, 440);
    ASSERT_TRUE(hit && hit->Ground.Find() == &terrain) << i;
    EXPECT_LT(Distance(hit->Point, target), 0.02f) << i;
  }
}

// Grounds that overlap and share edges, added out of their order on the map: a point belongs to the first added that
// holds it, edges included, and to none beyond them all or between them.
TEST(Ground, APointIsOnTheFirstGroundAddedThatHoldsIt) {
  World world;
  constexpr std::array<Vec2, 7> kCorners{
      {{0, -64}, {128, -64}, {64, -64}, {-300, 40}, {0, 64}, {64, 10.5f}, {250, -200}}};
  std::vector<const Terrain*> tiles;
  for (const Vec2& corner : kCorners) {
    Object& tile = NewObject("Tile", {corner.x, -10, corner.y});
    tiles.push_back(&tile.Add<Terrain>(TerrainLayout{.Size = {128, 100, 128}, .HeightResolution = 5}));
    tile.Add<Collider>(Shape::Ground());
  }
  const auto first_holding = [&](Vec3 point) -> const Terrain* {
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
      const Vec2 middle = kCorners[i] + Vec2(64);
      if (std::fabs(point.x - middle.x) <= 64 && std::fabs(point.z - middle.y) <= 64) return tiles[i];
    }
    return nullptr;
  };
  std::vector<Vec3> points;
  for (const Vec2& corner : kCorners) {
    for (const float x : {corner.x, corner.x + 128}) {
      for (const float z : {corner.y, corner.y + 128}) {
        for (const float dx : {-1.0f, 0.0f, 1.0f}) {
          for (const float dz : {-1.0f, 0.0f, 1.0f}) {
            points.push_back({std::nextafter(x, x + dx * 1000), 0, std::nextafter(z, z + dz * 1000)});
          }
        }
      }
    }
  }
  Generator chance(23);
  for (int i = 0; i < 20000; ++i)
    points.push_back({chance.Float(-330, 410), chance.Float(-50, 50), chance.Float(-230, 230)});
  for (const Vec3& point : points) {
    const Ref<Terrain> found = TerrainAt(point);
    ASSERT_EQ(found.Find(), first_holding(point)) << point.x << " " << point.z;
  }
  EXPECT_EQ(TerrainAt({NAN, 0, 0}).Find(), nullptr);
}

// A vehicle's points passes those that the ground's rise under it cannot bring within reach, so the rise must never
// promise more room than there is: on hills, over a fresh pit, and nothing beyond the ground's edge.
TEST(Ground, TheRiseUnderABoxNeverPromisesMoreRoomThanThereIs) {
  World world;
  Terrain& terrain = AddHillsWithAPit(0.3f);
  const Vec3 origin = terrain.Origin();
  Generator chance(3);
  int passed = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 centre = OnGround({chance.Float(5, 123), 0, i % 4 ? chance.Float(-59, 59) : chance.Float(-6, 6)});
    // Some stand high above, where the least upright normal decides.
    const Vec3 half(chance.Float(0, 4), i % 3 ? 2 : 40, chance.Float(0, 4));
    const std::optional<Terrain::Rise> rise = terrain.RiseUnder(origin, centre - half, centre + half);
    ASSERT_TRUE(rise);
    const Vec3 point = centre + half * Vec3(chance.Float(-1, 1), chance.Float(-1, 1), chance.Float(-1, 1));
    const Surface surface = *terrain.SurfaceOver(point.x, point.z);
    const float least = (point.y - rise->Top) * rise->Upright;
    if (least <= 0) continue;
    ++passed;
    ASSERT_LE(least, (point.y - surface.Height) * surface.Normal.y) << point.x << ", " << point.z;
  }
  EXPECT_GT(passed, 200);
  EXPECT_FALSE(terrain.RiseUnder(origin, {-1, 0, 0}, {1, 0, 1}));
  EXPECT_FALSE(terrain.RiseUnder(origin, {127, 0, 63}, {129, 0, 64}));
}

// A hull's points read the ground four at a time, and each must come out as reading it alone gives it, to the bit:
// on hills, over a steep pit, on the cells' edges and the ground's own, beyond them and at no number at all.
TEST(Ground, FourSurfacesReadAtOnceAreEachAsOneReadAlone) {
  World world;
  Terrain& terrain = AddHillsWithAPit(0.9f);
  const Vec3 origin = terrain.Origin();
  const auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
  Generator chance(7);
  const auto place = [&](int i) {
    switch (i % 5) {
      case 0:
        return chance.Float(-2, 130);  // within and just beyond
      case 1:
        return std::round(chance.Float(0, 64)) * 2;  // on a cell's edge
      case 2:
        return chance.Float(0, 1) < 0.5f ? 0.0f : 128.0f;  // on the ground's edge
      case 3:
        return chance.Float(59, 70);  // about the pit
      default:
        return i % 50 == 4 ? std::numeric_limits<float>::quiet_NaN() : chance.Float(-1e6f, 1e6f);
    }
  };
  for (int i = 0; i < 20000; ++i) {
    std::array<float, 4> x;
    std::array<float, 4> z;
    for (int lane = 0; lane < 4; ++lane) {
      x[lane] = origin.x + place(i + lane);
      z[lane] = origin.z + place(i * 3 + lane);
    }
    Terrain::FourSurfaces found;
    terrain.SurfacesOver(origin, x, z, found);
    for (std::size_t lane = 0; lane < 4; ++lane) {
      const std::optional<Surface> alone = terrain.SurfaceOver(origin, x[lane], z[lane]);
      ASSERT_EQ(found.Covered[lane], alone.has_value()) << i << " at " << x[lane] << ", " << z[lane];
      if (!alone) continue;
      EXPECT_TRUE(same(found.Height[lane], alone->Height)) << i << " at " << x[lane] << ", " << z[lane];
      for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(same(found[lane]->Normal[axis], alone->Normal[axis])) << i;
    }
    if (testing::Test::HasFailure()) return;
  }
}

TEST(Bodies, SpawnedInsideOneAnotherPartGently) {
  World world;
  AddTile(0);
  Body* men[] = {&AddMan({20, 0, 0}), &AddMan({20, 0, 0}), &AddMan({20, -1, 0})};
  for (int frame = 0; frame < 90; ++frame) {
    world.Advance();
    for (const Body* man : men) ASSERT_LT(man->Speed(), 3);
  }
  EXPECT_GT(Distance(men[0]->Position(), men[1]->Position()), 0.55f);
  EXPECT_GT(men[2]->Position().y, -0.01f);
}

TEST(Bodies, RidersFollowTheirCarrierWithoutPushingIt) {
  World world;
  Body& raft = AddCrate(kZero, {6, 1, 6}, {.Mass = 10, .Gravity = false});
  Body& seated = AddMan({1, 0, 0});
  seated.SetKinematic(true);
  seated.Self().SetParent(raft.Self());
  Body& standing = AddMan({-2, 1, 0});
  standing.Self().SetParent(raft.Self());
  raft.SetVelocity(kForward * 10.0f);
  world.RunFor(3);
  EXPECT_LT(Distance(raft.Position(), {0, 0, 30}), 0.01f);
  EXPECT_LT(Distance(seated.Position(), {1, 0, 30}), 0.01f);
  EXPECT_LT(Distance(standing.Position(), {-2, 0.5f, 30}), 0.05f);
}

// A sleeper is woken by a fixture that comes to any of its parts, also to one moved while it slept, and only then.
TEST(Bodies, AFixtureWakesWhatSleepsWhereItComes) {
  World world;
  AddTile(0);
  Body& crate = AddCrate({20, 0.5f, 0}, Vec3(1), {});
  Object& lid = NewObject("Lid", {20, 0.5f, 2});
  lid.Add<Collider>(Shape::Box(Vec3(1)));
  lid.SetParent(crate.Self());
  Body& far_crate = AddCrate({60, 0.5f, 0}, Vec3(1), {});
  Object& post = NewObject("Post", {20, 0.5f, 40});
  post.Add<Collider>(Shape::Box(Vec3(1)));
  world.RunFor(4);
  ASSERT_TRUE(crate.IsAsleep());
  ASSERT_TRUE(far_crate.IsAsleep());
  post.SetPosition({20, 0.5f, 30});
  world.Advance();

  lid.SetLocalPosition({0, 0, 6});
  world.Advance();
  ASSERT_TRUE(crate.IsAsleep());
  post.SetPosition({20, 0.5f, 2});  // where the lid was
  world.Advance();
  EXPECT_TRUE(crate.IsAsleep());
  post.SetPosition({20, 0.5f, 7});
  world.Advance();
  EXPECT_FALSE(crate.IsAsleep());
  EXPECT_TRUE(far_crate.IsAsleep());
  post.SetPosition({60, 0.5f, 1});
  world.Advance();
  EXPECT_FALSE(far_crate.IsAsleep());
}

// A sleeper turned by less than a hundredth of a degree is not followed, so that facing the same way again does not
// keep it awake; turned by more, it wakes.
TEST(Bodies, ASleeperWakesWhenTurnedByMoreThanAHundredthOfADegree) {
  for (const auto& [degrees, wakes] : {std::pair(0.004f, false), {0.009f, false}, {0.02f, true}, {3.0f, true}}) {
    World world;
    AddTile(0);
    Body& crate = AddCrate({20, 0.5f, 0}, Vec3(1), {});
    world.RunFor(4);
    ASSERT_TRUE(crate.IsAsleep());
    crate.Self().SetRotation(AboutAxis(kUp, degrees) * crate.Self().Rotation());
    world.Advance();
    EXPECT_EQ(!crate.IsAsleep(), wakes) << degrees << " degrees";
  }
}

// The solver sees a part of a body where it lies within it, also once it has been moved there in flight.
TEST(Bodies, APartMovedWithinItsBodyMeetsWhatLiesWhereItWent) {
  World world;
  Body& ram = AddCrate(kZero, Vec3(1), {.Gravity = false, .Constraints = kRotationFrozen});
  Object& beak = ram.Self().AddChild("Beak", {0, 0, 1});
  beak.Add<Collider>(Shape::Sphere(0.5f));
  const Recorder& felt = beak.Add<Recorder>();
  const Body& aside = AddCrate({3, 0, 10}, Vec3(1), {.Gravity = false});
  ram.SetVelocity(kForward * 8.0f);
  world.RunFor(0.5f);
  ASSERT_TRUE(felt.Hits.empty());

  beak.SetLocalPosition({3, 0, 1});
  world.RunFor(1.5f);
  ASSERT_FALSE(felt.Hits.empty());
  EXPECT_EQ(&felt.Hits[0].Other, &aside.Self());
}

// Crowds of men and tumbling crates in many islands, some touching each other: enough for the solver to take them in
// several batches. Every body's pose and velocities, frame by frame, bit for bit.
std::vector<std::uint32_t> CrowdsFrameByFrame(int helpers) {
  World world({.Threads = helpers});
  AddTile(0, 0.5f);
  std::vector<Body*> bodies;
  Generator chance(3);
  for (int crowd = 0; crowd < 40; ++crowd) {
    const Vec3 centre = OnGround({10 + crowd % 8 * 14.0f, 0, -40 + crowd / 8 * 18.0f});
    for (int man = 0; man < 8; ++man) {
      Body& body = AddMan(centre + Vec3(chance.Float(-1, 1), 0, chance.Float(-1, 1)));
      body.Self().Add<Pusher>(Level(chance.InsideSphere()) * 300.0f);
      bodies.push_back(&body);
    }
    if (crowd % 3 == 0) bodies.push_back(&AddCrate(centre + Vec3(0, 3, 0), Vec3(0.8f), {.Mass = 20}));
    if (crowd % 3 == 1) bodies.push_back(&AddCrate(centre + Vec3(4, 1.2f, 0), Vec3(3, 2, 6), {.Mass = 30000}));
  }
  std::vector<std::uint32_t> bits;
  for (int frame = 0; frame < 60; ++frame) {
    world.Advance();
    for (const Body* body : bodies) {
      const Pose& pose = body->Self().WorldPose();
      for (const Vec3& value : {pose.Position, body->Velocity(), body->Spin()}) {
        for (int axis = 0; axis < 3; ++axis) bits.push_back(std::bit_cast<std::uint32_t>(value[axis]));
      }
      for (int part = 0; part < 4; ++part) bits.push_back(std::bit_cast<std::uint32_t>(pose.Rotation[part]));
    }
  }
  return bits;
}

TEST(Bodies, IslandsSolvedBesideEachOtherMoveExactlyAsOneAfterAnother) {
  const std::vector<std::uint32_t> alone = CrowdsFrameByFrame(0);
  for (const int helpers : {1, 3}) {
    const std::vector<std::uint32_t> shared = CrowdsFrameByFrame(helpers);
    ASSERT_EQ(shared.size(), alone.size());
    const auto differs = std::ranges::mismatch(shared, alone).in1;
    EXPECT_EQ(differs, shared.end()) << helpers << " helpers, first at value " << differs - shared.begin();
  }
}

TEST(Contacts, NameTheColliderAndSeeTheVelocitiesFromBeforeTheImpact) {
  World world;
  Body& ram = AddCrate(kZero, Vec3(2), {.Gravity = false, .Constraints = kRotationFrozen});
  Object& beak = ram.Self().AddChild("Beak", {0, 0, 2});
  beak.Add<Collider>(Shape::Sphere(0.5f));
  Body& victim = AddCrate({0, 0, 10}, Vec3(2), {.Gravity = false});
  const Recorder* recorders[] = {&ram.Self().Add<Recorder>(), &beak.Add<Recorder>(), &victim.Self().Add<Recorder>()};
  ram.SetVelocity(kForward * 8.0f);
  victim.SetVelocity(kForward * -2.0f);
  world.RunFor(2);

  for (const Recorder* recorder : recorders) ASSERT_EQ(recorder->Hits.size(), 1u);
  const Contact& felt = recorders[2]->Hits[0];
  EXPECT_EQ(&felt.Other, &beak);
  EXPECT_EQ(&felt.OtherBody, &ram.Self());
  EXPECT_EQ(felt.OwnVelocity.z, -2);
  EXPECT_EQ(felt.OtherVelocity.z, 8);
  EXPECT_NEAR(victim.Velocity().z, 3, 0.1f);
}

// Whether a collider listens for hits is kept between steps, and must be taken again once its object gains a listener.
TEST(Contacts, AListenerAddedLaterHearsTheNextImpact) {
  World world;
  Object& floor = NewObject("Floor", {0, -1, 0});
  floor.Add<Collider>(Shape::Box({20, 2, 20}));
  Body& victim = AddCrate({0, 1, 0}, Vec3(2), {});
  world.RunFor(1);  // resting on the floor, and asked after every step whether it listens

  const Recorder& recorder = victim.Self().Add<Recorder>();
  Body& ram = AddCrate({0, 1, -6}, Vec3(2), {.Gravity = false, .Constraints = kRotationFrozen});
  ram.SetVelocity(kForward * 8.0f);
  world.RunFor(1);
  EXPECT_TRUE(std::ranges::any_of(recorder.Hits, [&](const Contact& hit) { return &hit.Other == &ram.Self(); }));
}

TEST(Contacts, ALayerChangeActsAtOnce) {
  World world;
  SetLayersMeet(Layer{1}, {Layer{0}}, false);
  Object& floor = NewObject("Floor", {0, -1, 0});
  floor.Add<Collider>(Shape::Box({10, 2, 10}));
  Body& man = AddMan(kZero);
  world.RunFor(4);
  EXPECT_NEAR(man.Position().y, 0, 0.02f);
  floor.SetLayer(Layer{1});
  world.RunFor(1);
  EXPECT_LT(man.Position().y, -2);
}

// After every step, what the solver was given and what it made of it.
class Witness final : public Component {
 public:
  std::vector<std::uint64_t> Seen;

 private:
  void Step() override {
    Seen.push_back(Use<Simulation>().ContactsHash());
    Seen.push_back(StateHash());
  }
};

// Swings a part of its body to and fro, so that the body's compound changes under its pairs every step.
class Swinger final : public Component {
 private:
  void Step() override { Self().SetLocalPosition({std::sin(Now() * 9) * 1.5f, 1, 0}); }
};

// A heap of men, crates, balls, rocks and carts with a swinging part, some of them taken away and others dropped in,
// gives every manifold and point in the same order whether its pairs are shared out among threads or not.
TEST(Contacts, AreTheSameOnAnyNumberOfThreads) {
  const auto play = [](int helpers) {
    World world({.Threads = helpers});
    AddTile(-64, 40);
    Object& post = NewObject("Post", {0, 1, 0});
    post.Add<Collider>(Shape::Box({1, 4, 1}));
    std::vector<Object*> men;
    for (int i = 0; i < 36; ++i) {
      Body& man = AddMan({float(i % 6) * 2 - 5, 0.2f, float(i / 6) * 2 - 5});
      man.Self().Add<Pusher>(Vec3(-man.Position().x, 0, -man.Position().z) * 30.0f);
      men.push_back(&man.Self());
    }
    const auto drop = [](int count, float height) {
      for (int i = 0; i < count; ++i) {
        const Vec3 above(float(i % 4) * 1.3f - 2, height + float(i) * 0.7f, float(i / 4) * 1.1f - 2);
        if (i % 3 == 0) {
          AddCrate(above, {1, 0.8f, 1.4f}, {.Mass = 30}).Self().SetAngles({0, float(i) * 0.4f, 0.3f});
        } else if (i % 3 == 1) {
          Object& ball = NewObject("Ball", above);
          ball.Add<Collider>(Shape::Sphere(0.4f));
          ball.Add<Body>(BodySettings{.Mass = 5});
        } else {
          Object& rock = NewObject("Rock", above);
          rock.Add<Collider>(Shape::Hull({{-0.5f, 0, -0.4f}, {0.6f, 0, -0.3f}, {0, 0, 0.6f}, {0.1f, 0.7f, 0}}));
          rock.Add<Body>(BodySettings{.Mass = 20});
        }
      }
    };
    drop(18, 3);
    for (int i = 0; i < 4; ++i) {
      Body& cart = AddCrate({float(i) * 3 - 4.5f, 0.6f, 7}, {2, 1, 3}, {.Mass = 200});
      cart.Self().AddChild("Roof", {0, 1.2f, 0}).Add<Collider>(Shape::Box({2.2f, 0.2f, 3.2f}));
      Object& arm = cart.Self().AddChild("Arm", {0, 1, 0});
      arm.Add<Collider>(Shape::Sphere(0.5f));
      arm.Add<Swinger>();
      cart.SetVelocity(kForward * -4.0f);
    }
    Witness& witness = NewObject("Witness").Add<Witness>();
    for (int frame = 0; frame < 120; ++frame) {
      if (frame == 40) {
        for (std::size_t i = 0; i < men.size(); i += 3) men[i]->Destroy();
      }
      if (frame == 60) drop(12, 4);
      world.Advance();
    }
    return witness.Seen;
  };
  const std::vector<std::uint64_t> alone = play(0);
  const std::vector<std::uint64_t> shared = play(3);
  ASSERT_EQ(alone.size(), shared.size());
  for (std::size_t i = 0; i < alone.size(); ++i) ASSERT_EQ(alone[i], shared[i]) << "step " << i / 2;
}

TEST(Rounds, HitOnceAndNeverPassTheGround) {
  for (const float metres_a_step : {8.0f, 440.0f}) {
    for (const bool at_man : {true, false}) {
      World world;
      Terrain& ground = AddTile(0, 1);
      Body& man = AddMan(OnGround({100, 0, 0}));
      Object& bullet = NewObject("Bullet", {3, 12, 0});
      bullet.Add<Collider>(Shape::Sphere(0.01f));
      const Recorder& recorder = bullet.Add<Recorder>();
      const Vec3 aim = man.Position() + (at_man ? Vec3(0, 1.3f, 0) : Vec3(0, 0, 9));
      bullet.Add<Body>(BodySettings{.Mass = 0.05f, .Swept = Sweep::kOneContact})
          .SetVelocity(Normalised(aim - bullet.Position()) * metres_a_step / kStepTime);
      world.RunFor(3);

      ASSERT_EQ(recorder.Hits.size(), 1u) << metres_a_step;
      EXPECT_EQ(&recorder.Hits[0].Other, at_man ? &man.Self() : &ground.Self());
      EXPECT_GE(bullet.Position().y, *GroundHeight(bullet.Position()));
    }
  }
}

TEST(Triggers, APulseReportsWhatANaiveTestFindsEveryTime) {
  for (int seed = 1; seed <= 5; ++seed) {
    World world;
    Generator chance(seed);
    std::vector<std::pair<Object*, float>> balls;
    for (int i = 0; i < 300; ++i) {
      Object& ball = NewObject("Ball", chance.InsideSphere() * 200.0f);
      const Shape shape = Shape::Sphere(chance.Float(0.3f, 4));
      i % 4 == 0 ? ball.Add<Trigger>(shape) : ball.Add<Collider>(shape);
      if (i % 4 == 1) ball.Add<Body>(BodySettings{.Kinematic = true});
      if (i % 4 == 2) ball.Add<Body>().Sleep();
      balls.emplace_back(&ball, shape.Radius);
    }
    Object& detector = NewObject("Detector");
    detector.Add<Trigger>(Shape::Sphere(90));
    Recorder& recorder = detector.Add<Recorder>();

    for (int pulse = 0; pulse < 6; ++pulse) {
      if (pulse % 2) balls[pulse].first->SetPosition(chance.InsideSphere() * 100.0f);
      detector.Replay();
      world.Advance();
      std::multiset<Object*> inside;
      for (const auto& [ball, radius] : balls) {
        if (Length(ball->Position()) <= 90 + radius) inside.insert(ball);
      }
      EXPECT_EQ(std::multiset(recorder.Entries.begin(), recorder.Entries.end()), inside);
      recorder.Entries.clear();
    }
    EXPECT_TRUE(recorder.Exits.empty());
  }
}

// A point far enough from a turned solid is taken to be outside it without being turned into the solid's frame. Over
// boxes, capsules and slacks of every size, and points all round them out to beyond that reach, none so taken may be
// found inside by turning it.
TEST(Solids, APointTakenForOutsideWithoutTurningIsOutside) {
  Generator chance(5);
  int taken_near_the_reach = 0;
  for (int i = 0; i < 20000; ++i) {
    const bool box = i % 2 == 0;
    const Vec3 angles{chance.Float(0, 360), chance.Float(0, 360), chance.Float(0, 360)};
    const float scale = i % 3 == 0 ? 100.0f : 3.0f;
    const Solid solid{.Centre = chance.InsideSphere() * 500.0f,
                      .Rotation = FromAngles(angles),
                      .HalfSize = box ? Vec3(chance.Float(0, scale), chance.Float(0, scale), chance.Float(0, scale))
                                      : Vec3(0, chance.Float(0.1f, scale), 0),
                      .Radius = box ? 0 : chance.Float(0.1f, scale)};
    const float slack = i % 5 == 0 ? 0 : chance.Float(0, 2 * scale);
    // Beyond this, no point is inside: the corner of the inner box lies no farther from the centre.
    const float reach = solid.Radius + slack + Length(solid.HalfSize);
    const float away = reach * chance.Float(0.9f, 1.1f);
    const Vec3 point = solid.Centre + Normalised(chance.InsideSphere()) * away;
    const bool inside = solid.GapSquared(point) <= Squared(solid.Radius + slack);
    if (!solid.FarBeyond(point, slack)) continue;
    EXPECT_FALSE(inside) << i;
    EXPECT_FALSE(solid.Contains(point, slack)) << i;
    if (away < 1.05f * reach) ++taken_near_the_reach;
  }
  EXPECT_GE(taken_near_the_reach, 100);
}

// Turned boxes and capsules told apart along a side are not weighed by GJK. Over pairs of every size and turn, placed
// about as far apart as they reach, GJK must find each pair so told apart, and farther apart than both radii.
TEST(Solids, PairsToldApartAlongASideAreApartByGJK) {
  Generator chance(11);
  const auto solid = [&](bool box, float scale) {
    const Vec3 angles{chance.Float(0, 360), chance.Float(0, 360), chance.Float(0, 360)};
    return Solid{.Centre = chance.InsideSphere() * 300.0f,
                 .Rotation = FromAngles(angles),
                 .HalfSize = box ? Vec3(chance.Float(0, scale), chance.Float(0, scale), chance.Float(0, scale))
                                 : Vec3(0, chance.Float(0.1f, scale), 0),
                 .Radius = box ? 0 : chance.Float(0.1f, scale)};
  };
  int told_near = 0;
  for (int i = 0; i < 20000; ++i) {
    const float scale = i % 3 == 0 ? 30.0f : 2.0f;
    const Solid a = solid(i % 2 == 0, scale);
    Solid b = solid(i % 4 < 2, scale);
    const float reaches = Length(a.HalfSize) + a.Radius + Length(b.HalfSize) + b.Radius;
    b.Centre = a.Centre + Normalised(chance.InsideSphere()) * reaches * chance.Float(0.3f, 1.1f);
    if (!a.ApartAlongASide(b)) continue;
    btBoxShape a_box(ToBullet(a.HalfSize));
    btBoxShape b_box(ToBullet(b.HalfSize));
    a_box.setMargin(0);
    b_box.setMargin(0);
    btGjkEpaSolver2::sResults gap;
    EXPECT_TRUE(btGjkEpaSolver2::Distance(&a_box, ToBullet(kZero, a.Rotation), &b_box,
                                          ToBullet(b.Centre - a.Centre, b.Rotation), ToBullet(kUp), gap))
        << i;
    EXPECT_GT(gap.distance, a.Radius + b.Radius) << i;
    EXPECT_FALSE(a.Overlaps(b)) << i;
    if (gap.distance < (a.Radius + b.Radius) * 1.05f + 0.05f) ++told_near;
  }
  EXPECT_GE(told_near, 100);
}

// A part of a turn or a size: within -1.5 to 1.5, or three times in ten one of the values that rounding and faults
// leave (zeros of either sign, units, the tiny, the subnormal and the huge).
float OddPart(Generator& chance) {
  constexpr float kOdd[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-20f, -3e-39f, 7e15f, 0.70710677f};
  return chance.Float(0, 1) < 0.3f ? kOdd[static_cast<int>(chance.Float(0, 8)) % 8] : chance.Float(-1.5f, 1.5f);
}

// A turn of any kind, by `i`: of odd parts and of any length, the same made of length 1, or one from angles.
Quat AnyTurn(Generator& chance, int i) {
  const auto part = [&] { return OddPart(chance); };
  const Quat any(part(), part(), part(), part());
  return i % 3 == 0 ? any : i % 3 == 1 ? glm::normalize(any) : FromAngles(chance.InsideSphere() * 400.0f);
}

// The same float to the bit, or NaN for NaN.
bool SameBits(float a, float b) {
  return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The reach of a turned solid, the half size of the upright box around it, sets every collider's box in the index, so
// it must come out as glm's rotation matrix gives it, to the bit: over turns of every kind (unit and not, with zero,
// negative zero and tiny or huge parts, as rounding and faults leave them) and boxes and capsules of every size; and
// so must the box it gives.
TEST(Solids, TheReachIsTheTurnedAxesSpansToTheBit) {
  Generator chance(11);
  const auto part = [&] { return OddPart(chance); };
  for (int i = 0; i < 200000; ++i) {
    Quat turn(part(), part(), part(), part());
    if (i % 2 == 0) turn = i % 4 == 0 ? FromAngles(chance.InsideSphere() * 400.0f) : glm::normalize(turn);
    const float scale = i % 3 == 0 ? 100.0f : 1.0f;
    const Solid solid{.Rotation = turn,
                      .HalfSize = Vec3(chance.Float(0, scale), chance.Float(0, scale), i % 5 == 0 ? 0 : part()),
                      .Radius = i % 2 == 0 ? 0 : chance.Float(0, scale)};
    // The box around it is its centre less and plus its reach, as Bullet makes it, spheres' too.
    const Vec3 centre = chance.InsideSphere() * 3000.0f;
    const Solid placed{.Centre = centre, .Rotation = turn, .HalfSize = solid.HalfSize, .Radius = solid.Radius};
    const btDbvtVolume box = placed.Box();
    const btDbvtVolume expected_box = btDbvtVolume::FromCE(ToBullet(centre), ToBullet(placed.Reach()));
    for (int lane = 0; lane < 4; ++lane) {
      ASSERT_TRUE(SameBits(box.Mins()[lane], expected_box.Mins()[lane])) << i << " lane " << lane;
      ASSERT_TRUE(SameBits(box.Maxs()[lane], expected_box.Maxs()[lane])) << i << " lane " << lane;
    }
    if (solid.IsSphere()) continue;
    const glm::mat3 axes = glm::mat3_cast(turn);
    const Vec3 expected = glm::abs(axes[0]) * solid.HalfSize.x + glm::abs(axes[1]) * solid.HalfSize.y +
                          glm::abs(axes[2]) * solid.HalfSize.z + solid.Radius;
    const Vec3 reach = solid.Reach();
    for (int axis = 0; axis < 3; ++axis) {
      if (std::isnan(expected[axis])) {
        EXPECT_TRUE(std::isnan(reach[axis])) << i;
      } else {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reach[axis]), std::bit_cast<std::uint32_t>(expected[axis]))
            << i << " axis " << axis << ": " << reach[axis] << " for " << expected[axis];
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

// A collider's place is its shape's centre and turn carried by its object's pose, as glm's products give them, to the
// bit: over poses and shapes of every kind, turned or not, at any scale.
TEST(Solids, APlaceIsThePosesProductsToTheBit) {
  Generator chance(13);
  const auto part = [&] { return OddPart(chance); };
  const auto turn = [&](int i) { return AnyTurn(chance, i); };
  for (int i = 0; i < 200000; ++i) {
    const Shape shape{.Kind = i % 2 == 0 ? Shape::Form::kBox : Shape::Form::kCapsule,
                      .Centre = i % 4 == 0 ? kZero : Vec3(part(), part(), part()) * 3.0f,
                      .Rotation = i % 5 == 0 ? kUnturned : turn(i / 5),
                      .Radius = chance.Float(0, 1),
                      .HalfSize = Vec3(chance.Float(0, 2), chance.Float(0, 2), chance.Float(0, 2))};
    const Pose pose{.Position = chance.InsideSphere() * 3000.0f,
                    .Rotation = turn(i),
                    .Scale = i % 7 == 0 ? Vec3(chance.Float(0.5f, 2), chance.Float(0.5f, 2), 1) : Vec3(1)};
    const Solid solid = Solid::Of(shape, pose);
    const Vec3 centre = pose.ToWorld(shape.Centre);
    const Quat rotation = pose.Rotation * shape.Rotation;
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_TRUE(SameBits(solid.Centre[axis], centre[axis])) << i << " axis " << axis;
    for (int lane = 0; lane < 4; ++lane)
      EXPECT_TRUE(SameBits(solid.Rotation[lane], rotation[lane])) << i << " lane " << lane;
    if (testing::Test::HasFailure()) return;
  }
}

// Whether a watched collider turned far enough to look for its overlaps again is weighed by its box's corner turned
// both ways at once, in the lanes of one register, which must give what glm's two turns give, to the bit: over turns of
// every kind (unit and not, with zero, negative zero and tiny or huge parts) and corners of every size.
TEST(Solids, TheCornersTurnedApartAreGlmsTurnsToTheBit) {
  Generator chance(19);
  const auto part = [&] { return OddPart(chance); };
  const auto turn = [&](int i) { return AnyTurn(chance, i); };
  for (int i = 0; i < 200000; ++i) {
    const Quat from = turn(i);
    // Most watched colliders turn a little between two checks.
    const Quat to = i % 2 == 0 ? turn(i / 2) : from * FromAngles(chance.InsideSphere() * chance.Float(0, 2));
    const Vec3 arm = i % 5 == 0 ? Vec3(part(), part(), part()) * 1e3f : Vec3(part(), part(), part());
    const float apart = TurnedApartSquared(from, to, arm);
    ASSERT_TRUE(SameBits(apart, DistanceSquared(Rotate(to, arm), Rotate(from, arm)))) << i << ": " << apart;
  }
}

// Feeling the ground turns a hull's points and a solid's corners four at a time; each must come out as glm turns it
// alone, to the bit, and the hull's level box as the lowest and highest taken one after another: over turns of every
// kind, hulls of every count of points up to the most, and boxes, capsules and spheres.
TEST(Solids, PlacedPointsAreGlmsTurnsToTheBit) {
  Generator chance(17);
  const auto part = [&] { return OddPart(chance); };
  std::vector<Vec3> points;
  for (int i = 0; i < 100000; ++i) {
    Quat turn(part(), part(), part(), part());
    if (i % 3 != 0) turn = i % 3 == 1 ? glm::normalize(turn) : FromAngles(chance.InsideSphere() * 400.0f);
    const Solid solid{.Centre = chance.InsideSphere() * 3000.0f,
                      .Rotation = turn,
                      .HalfSize = i % 4 == 0 ? Vec3(0, chance.Float(0, 2), 0) : Vec3(part(), part(), part()) * 2.0f,
                      .Radius = i % 5 < 2 ? 0 : chance.Float(0, 1)};
    points.resize(i % (PlacedPoints::kMost + 1));
    for (Vec3& point : points) point = Vec3(part(), part(), part()) * 4.0f;
    const Vec3 scale = i % 7 == 0 ? Vec3(chance.Float(0.5f, 2), chance.Float(0.5f, 2), 1) : Vec3(1);

    PlacedPoints placed;
    placed.PlaceHull(solid, points, scale);
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    for (std::size_t j = 0; j < points.size(); ++j) {
      const Vec3 expected = solid.Centre + Rotate(solid.Rotation, points[j] * scale);
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_TRUE(SameBits(placed[j][axis], expected[axis])) << i << " point " << j;
      low = {std::min(low.x, expected.x), std::min(low.y, expected.z)};
      high = {std::max(high.x, expected.x), std::max(high.y, expected.z)};
    }
    // Equal, not the same bits: a zero on the edge may come with either sign, which the ground's lookups ignore.
    EXPECT_EQ(placed.Low, low) << i;
    EXPECT_EQ(placed.High, high) << i;
    // The points that the ground's rise leaves within reach, in their order, however many lanes the last four fill.
    const float top = solid.Centre.y + chance.Float(-4, 4);
    const float upright = chance.Float(0.2f, 1);
    const float reach = chance.Float(0, 2);
    std::array<std::size_t, PlacedPoints::kMost> within;
    std::vector<std::size_t> expected_within;
    for (std::size_t j = 0; j < points.size(); ++j) {
      if ((placed.Y[j] - top) * upright - solid.Radius < reach) expected_within.push_back(j);
    }
    const std::size_t found = placed.WithinReach(points.size(), top, upright, solid.Radius, reach, within);
    EXPECT_EQ(std::vector<std::size_t>(within.begin(), within.begin() + found), expected_within) << i;

    std::vector<Vec3> corners;
    solid.ForEachCorner([&](Vec3 corner) { corners.push_back(corner); });
    ASSERT_EQ(placed.PlaceCorners(solid), corners.size()) << i;
    for (std::size_t j = 0; j < corners.size(); ++j) {
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_TRUE(SameBits(placed[j][axis], corners[j][axis])) << i << " corner " << j;
    }
    if (testing::Test::HasFailure()) return;
  }
}

// A wide sphere weighs what it passes by the centres alone; turned boxes and capsules whose centres lie outside it but
// whose corners or ends reach in must still be heard of, and those that stay out must not.
TEST(Triggers, AWideSphereHearsTurnedBoxesAndCapsulesThatReachIntoIt) {
  constexpr float kReach = 120;
  World world;
  Generator chance(3);
  std::vector<std::pair<Object*, bool>> things;  // with whether it reaches into the sphere
  int reaching_in_from_outside = 0;
  for (int i = 0; i < 800; ++i) {
    const Vec3 angles{chance.Float(0, 360), chance.Float(0, 360), chance.Float(0, 360)};
    const bool box = i % 2 == 0;
    const float radius = box ? 0 : chance.Float(0.3f, 2);
    const Vec3 half_size = box ? Vec3(chance.Float(0.5f, 8), chance.Float(0.5f, 8), chance.Float(0.5f, 8))
                               : Vec3(0, chance.Float(0.5f, 6), 0);
    const Vec3 centre = Normalised(chance.InsideSphere()) * (kReach + chance.Float(-3, 12));
    Object& thing = NewObject("Thing", centre);
    thing.Add<Collider>(box ? Shape::Box(half_size * 2.0f, kZero, angles)
                            : Shape::Capsule(radius, 2 * (half_size.y + radius), kZero, angles));
    // How far the sphere's centre lies from the thing, in the thing's own frame.
    const Vec3 local = glm::abs(Rotate(Inverse(FromAngles(angles)), -centre));
    const float gap = Length(glm::max(local - half_size, 0.0f)) - radius - kReach;
    if (std::abs(gap) < 0.01f) continue;  // too close to call
    things.emplace_back(&thing, gap < 0);
    if (gap < 0 && Length(centre) > kReach + radius) ++reaching_in_from_outside;
  }
  world.Advance();
  // Shown once they stand still, so that only its own walk finds them.
  Object& detector = NewObject("Detector");
  detector.Add<Trigger>(Shape::Sphere(kReach));
  Recorder& recorder = detector.Add<Recorder>();
  world.Advance();

  for (const auto& [thing, inside] : things) {
    EXPECT_EQ(std::ranges::count(recorder.Entries, thing), inside ? 1 : 0) << thing->Position().x;
  }
  EXPECT_GE(reaching_in_from_outside, 20);
}

// Wide detectors shown in the same step search the trees together; each must hear of the same things in the same
// order as when it is shown alone, and so must the small ones shown among them.
TEST(Triggers, DetectorsShownTogetherHearWhatEachHearsAlone) {
  const auto entries = [](bool together) {
    World world;
    SetLayersMeet(Layer{1}, {Layer{1}}, false);
    Generator chance(7);
    std::vector<Object*> balls;
    for (int i = 0; i < 600; ++i) {
      Object& ball = NewObject("Ball", chance.InsideSphere() * 300.0f);
      ball.Add<Collider>(Shape::Sphere(chance.Float(0.3f, 4)));
      if (i % 3 == 0) ball.Add<Body>(BodySettings{.Kinematic = true});
      balls.push_back(&ball);
    }
    std::vector<Object*> detectors;
    for (int i = 0; i < 15; ++i) {
      Object& detector = NewObject("Detector", chance.InsideSphere() * 150.0f);
      detector.SetLayer(Layer{1});
      detector.Add<Trigger>(Shape::Sphere(i % 3 == 2 ? 30 : chance.Float(110, 200)));
      detector.Add<Recorder>();
      detector.Hide();
      detectors.push_back(&detector);
    }
    world.Advance();
    for (Object* detector : detectors) {
      detector->Show();
      if (together) continue;
      world.Advance();
      detector->Hide();
    }
    world.Advance();

    std::vector<std::vector<std::ptrdiff_t>> heard;
    for (Object* detector : detectors) {
      heard.emplace_back();
      for (Object* ball : detector->Get<Recorder>()->Entries)
        heard.back().push_back(std::ranges::find(balls, ball) - balls.begin());
    }
    return heard;
  };
  const std::vector<std::vector<std::ptrdiff_t>> alone = entries(false);
  EXPECT_EQ(entries(true), alone);
  EXPECT_GE(std::ranges::count_if(alone, [](const auto& heard) { return heard.size() > 20; }), 10);
}

// Colliders switched off in the same frame leave the lists of what they overlapped as if each had left alone, so
// what those later leave is heard of in the same order.
TEST(Triggers, ThoseSwitchedOffTogetherLeaveWhatTheyOverlappedAsWhenOneByOne) {
  const auto exits = [](bool together) {
    World world;
    Generator chance(11);
    std::vector<Object*> balls;
    for (int i = 0; i < 200; ++i) {
      Object& ball = NewObject("Ball", chance.InsideSphere() * 60.0f);
      ball.Add<Collider>(Shape::Sphere(chance.Float(0.3f, 2)));
      ball.Add<Recorder>();
      if (i % 3 == 0) ball.Add<Body>(BodySettings{.Kinematic = true});
      balls.push_back(&ball);
    }
    std::vector<Object*> detectors;
    for (int i = 0; i < 40; ++i) {
      Object& detector = NewObject("Detector", chance.InsideSphere() * 40.0f);
      detector.Add<Trigger>(Shape::Sphere(chance.Float(20, 130)));
      detectors.push_back(&detector);
    }
    world.Advance();

    // Two balls and ten detectors are freed at the end of a frame; then ten more are hidden, the later ones first.
    const auto after = [&](auto change) {
      change();
      if (!together) world.Advance();
    };
    after([&] { balls[1]->Destroy(); });
    after([&] { balls[0]->Destroy(); });
    for (int i = 0; i < 20; i += 2) after([&] { detectors[i]->Destroy(); });
    world.Advance();
    for (int i = 19; i > 0; i -= 2) after([&] { detectors[i]->Hide(); });
    world.Advance();

    for (std::size_t i = 2; i < balls.size(); ++i) balls[i]->SetPosition({1000.0f + i * 10, 0, 0});
    world.Advance();
    std::vector<std::vector<std::ptrdiff_t>> heard;
    for (std::size_t i = 2; i < balls.size(); ++i) {
      heard.emplace_back();
      for (Object* detector : balls[i]->Get<Recorder>()->Exits)
        heard.back().push_back(std::ranges::find(detectors, detector) - detectors.begin());
    }
    return heard;
  };
  const std::vector<std::vector<std::ptrdiff_t>> alone = exits(false);
  EXPECT_EQ(exits(true), alone);
  EXPECT_GE(std::ranges::count_if(alone, [](const auto& heard) { return heard.size() > 10; }), 50);
}

// Every passage a battle of moving balls and detectors gives, in the order the rules hear of them.
class Listener final : public Component {
 public:
  Listener(std::vector<std::string>& heard, int number) : heard_(heard), number_(number) {}

 private:
  void Entered(Object& other) override { Note("entered", other); }
  void Left(Object& other) override { Note("left", other); }
  void Note(const char* what, Object& other) {
    const Ref<Listener> of = other.Get<Listener>();
    heard_.push_back(std::to_string(number_) + " " + what + " " + (of ? std::to_string(of->number_) : other.Name()));
  }
  std::vector<std::string>& heard_;
  int number_;
};

// The walks are shared out among helpers where there are enough of them, and what the freshly shown wide detectors
// found is taken in by them; whatever the number of threads, the rules must hear of the same passages in the same
// order: many small colliders moving at once, some of them between the detectors, wide detectors that overlap each
// other shown, moved and hidden together, and a cluster switched off that overlapped only itself.
TEST(Triggers, HelpersFindTheSameInTheSameOrder) {
  const auto passages = [](int threads) {
    std::vector<std::string> heard;
    World world({.Threads = threads});
    AddTile(-64, 20);
    Generator chance(5);
    int number = 0;
    std::vector<Object*> movers;
    for (int i = 0; i < 700; ++i) {
      Object& ball = NewObject("Ball", chance.InsideSphere() * 250.0f);
      ball.Add<Listener>(heard, number++);
      const Shape shape = Shape::Sphere(chance.Float(0.3f, 3));
      i % 5 == 0 ? ball.Add<Trigger>(shape) : ball.Add<Collider>(shape);
      if (i % 2) {
        ball.Add<Body>(BodySettings{.Kinematic = true});
        movers.push_back(&ball);
      }
    }
    // The detectors pass each other by, as the vehicles' do; one that meets them all is shown among them once.
    const Layer detecting{5};
    SetLayersMeet(detecting, {detecting}, false);
    Object& meeting = NewObject("Meeting");
    meeting.Add<Listener>(heard, number++);
    meeting.Add<Trigger>(Shape::Sphere(150));
    meeting.Hide();
    std::vector<Object*> detectors;
    for (int i = 0; i < 40; ++i) {
      Object& detector = NewObject("Detector", chance.InsideSphere() * 200.0f);
      detector.SetLayer(detecting);
      detector.Add<Listener>(heard, number++);
      detector.Add<Trigger>(i % 4 == 3 ? Shape::Box(Vec3(chance.Float(190, 260)), kZero, {0, chance.Float(0, 90), 0})
                                       : Shape::Sphere(chance.Float(95, 160)));
      detector.Hide();
      detectors.push_back(&detector);
    }
    // Shown between the detectors, as a soldier switches on what he carries, they cut the detectors' runs, so that
    // what those find is taken in in parts.
    std::vector<Object*> blinkers;
    for (int i = 0; i < 2; ++i) {
      Object& blinker = NewObject("Blinker", chance.InsideSphere() * 150.0f);
      blinker.Add<Listener>(heard, number++);
      blinker.Add<Trigger>(Shape::Sphere(2));
      blinker.Hide();
      blinkers.push_back(&blinker);
    }
    std::vector<Object*> cluster;
    for (int i = 0; i < 12; ++i) {
      Object& part = NewObject("Part", {2000.0f + i * 0.1f, 0, 0});
      part.Add<Listener>(heard, number++);
      part.Add<Trigger>(Shape::Sphere(1));
      cluster.push_back(&part);
    }
    world.Advance();

    // The detectors change first, as the rules change them before the bodies move.
    for (int round = 0; round < 13; ++round) {
      for (std::size_t i = 0; i < detectors.size(); ++i) {
        Object& detector = *detectors[i];
        if (round % 4 == 0) detector.Show();
        if (round % 4 == 3) detector.Hide();
        if (round % 4 == 1 || (round % 4 == 2 && i % 2)) detector.Move(chance.InsideSphere() * 30.0f);
        if (i % 16 == 15) blinkers[i / 16]->SetShown(round % 4 != 3);
        if (i == 4 && round >= 4 && round < 8) meeting.SetShown(round < 7);
      }
      for (Object* mover : movers) mover->Move(chance.InsideSphere() * 12.0f);
      if (round == 5) {
        for (Object* part : cluster) part->Hide();
      }
      world.Advance();
    }
    // Some go out while the rest move, as in a pulse: the leavers are forgotten while the walks begin.
    for (std::size_t i = 0; i < detectors.size(); ++i) {
      i < 8 ? detectors[i]->Hide() : detectors[i]->Move(chance.InsideSphere() * 30.0f);
    }
    world.Advance();
    for (std::size_t i = 0; i < 8; ++i) detectors[i]->Show();
    world.Advance();
    // Just after the detectors were shown, whatever moves is taken far away: each leaves them in the order its list
    // holds them.
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition({3000.0f + i * 10.0f, 0, 0});
    world.Advance();
    return heard;
  };
  const std::vector<std::string> alone = passages(0);
  EXPECT_EQ(passages(3), alone);
  const auto lefts = std::ranges::count_if(
      alone, [](const std::string& passage) { return passage.find(" left ") != std::string::npos; });
  EXPECT_GE(alone.size(), 10000u);
  EXPECT_GE(lefts, 1000);
}

constexpr Tag kWeighed{"Weighed"};
constexpr Tag kUnweighed{"Unweighed"};
constexpr Tag kFallen{"Fallen"};

// A detector's rules, which weigh only what bears one tag, whenever they hear of it; and a count of what they were
// told of in vain, by objects that hear nothing themselves.
class Weigher final : public Component {
 public:
  Weigher(std::vector<std::string>& heard, int& in_vain, int number)
      : heard_(heard), in_vain_(in_vain), number_(number) {}

 private:
  void Entered(Object& other) override { Note("entered", other); }
  void Left(Object& other) override { Note("left", other); }
  void Note(const char* what, Object& other) {
    if (!other.HasTag(kWeighed)) {
      in_vain_ += !other.AnyOverrides(Hook::kEntered);
      return;
    }
    heard_.push_back(std::to_string(number_) + " " + what + " " + std::string(other.Name()));
  }
  std::vector<std::string>& heard_;
  int& in_vain_;
  int number_;
};

// Detectors that hear only of what their rules weigh must hear the same as when they heard of everything, in the same
// order, on any number of threads: wide ones shown, moved and hidden together and small ones that move, among balls
// that move, some weighed, some not, some of them with hooks of their own, and some weighed ones that fall inside and
// lose their tag. The lists hold all the same, for their order is the order in which the rules hear of leaving.
TEST(Triggers, ThoseThatHearOnlySomeTagsHearAllThatTheirRulesWeigh) {
  const auto passages = [](bool hearing_only, int threads) {
    std::vector<std::string> heard;
    int in_vain = 0;
    World world({.Threads = threads});
    AddTile(-64, 20);
    Generator chance(9);
    int number = 0;
    std::vector<Object*> movers;
    std::vector<Object*> weighed;
    for (int i = 0; i < 600; ++i) {
      Object& ball = NewObject("Ball" + std::to_string(i), chance.InsideSphere() * 220.0f);
      ball.SetTag(i % 3 == 0 ? kWeighed : kUnweighed);
      if (i % 3 == 0) weighed.push_back(&ball);
      if (i % 7 == 0) ball.Add<Listener>(heard, number++);
      const Shape shape = Shape::Sphere(chance.Float(0.3f, 3));
      i % 5 == 0 ? ball.Add<Trigger>(shape) : ball.Add<Collider>(shape);
      if (i % 2) {
        ball.Add<Body>(BodySettings{.Kinematic = true});
        movers.push_back(&ball);
      }
    }
    std::vector<Object*> detectors;
    for (int i = 0; i < 40; ++i) {
      Object& detector = NewObject("Detector", chance.InsideSphere() * 200.0f);
      detector.Add<Weigher>(heard, in_vain, number++);
      Trigger& trigger = detector.Add<Trigger>(Shape::Sphere(i % 4 == 3 ? chance.Float(3, 20) : chance.Float(95, 160)));
      if (hearing_only) trigger.HearOnly(std::array{kWeighed});
      if (i % 4 != 3) detector.Hide();
      detectors.push_back(&detector);
    }
    world.Advance();

    for (int round = 0; round < 13; ++round) {
      for (std::size_t i = 0; i < detectors.size(); ++i) {
        Object& detector = *detectors[i];
        if (i % 4 == 3) {
          detector.Move(chance.InsideSphere() * 10.0f);
          continue;
        }
        if (round % 4 == 0) detector.Show();
        if (round % 4 == 3) detector.Hide();
        if (round % 4 == 1 || (round % 4 == 2 && i % 2)) detector.Move(chance.InsideSphere() * 30.0f);
      }
      for (Object* mover : movers) mover->Move(chance.InsideSphere() * 12.0f);
      if (round == 2 || round == 9) {
        for (std::size_t i = round; i < weighed.size(); i += 9) weighed[i]->SetTag(kFallen);
      }
      world.Advance();
    }
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition({3000.0f + i * 10.0f, 0, 0});
    world.Advance();

    return std::pair(heard, in_vain);
  };
  const auto [all, told_all] = passages(false, 0);
  for (const int threads : {0, 3}) {
    const auto [heard, told] = passages(true, threads);
    EXPECT_EQ(heard, all) << threads;
    EXPECT_EQ(told, 0) << threads;
  }
  EXPECT_GE(told_all, 1000);
  EXPECT_GE(all.size(), 5000u);
  EXPECT_GE(std::ranges::count_if(
                all, [](const std::string& passage) { return passage.find("Detector") != std::string::npos; }),
            500);
}

TEST(Triggers, ALayerChangeActsAtTheNextPulse) {
  World world;
  SetLayersMeet(Layer{1}, {Layer{0}}, false);
  Object& ball = NewObject("Ball", {5, 0, 0});
  ball.Add<Collider>(Shape::Sphere(1));
  Object& detector = NewObject("Detector");
  detector.Add<Trigger>(Shape::Sphere(20));
  Recorder& recorder = detector.Add<Recorder>();
  for (const Layer layer : {Layer{1}, Layer{0}, Layer{1}}) {
    ball.SetLayer(layer);
    detector.Replay();
    world.Advance();
    EXPECT_EQ(recorder.Entries.size(), layer == Layer{0} ? 1u : 0u) << static_cast<int>(layer);
    recorder.Entries.clear();
  }

  // Found by its own check after the change, it stays found by the detector's checks as the detector moves.
  recorder.Exits.clear();
  ball.SetLayer(Layer{0});
  world.Advance();
  for (const float x : {1.0f, 2.0f}) {
    detector.SetPosition({x, 0, 0});
    world.Advance();
  }
  EXPECT_EQ(recorder.Entries.size(), 1u);
  EXPECT_TRUE(recorder.Exits.empty());
}

TEST(Triggers, OnlyMovingOutGivesLeft) {
  World world;
  Terrain& ground = AddTile(0);
  Object& area = NewObject("Area", {20, 0, 0}, {0, 30, 0});
  area.Add<Trigger>(Shape::Box(Vec3(10)));
  const Recorder& recorder = area.Add<Recorder>();
  Body& man = AddMan({20, 0, 0});
  const auto after = [&](auto change) {
    change();
    world.RunFor(0.1f);
    return std::pair(recorder.Entries.size(), recorder.Exits.size());
  };
  using Counts = std::pair<std::size_t, std::size_t>;

  EXPECT_EQ(after([] {}), Counts(2, 0));  // the man and the ground
  EXPECT_EQ(after([&] { man.SetKinematic(true); }), Counts(2, 0));
  EXPECT_EQ(after([&] { man.Self().SetParent(NewObject("Seat")); }), Counts(2, 0));
  EXPECT_EQ(after([&] { man.Self().Hide(); }), Counts(2, 0));
  EXPECT_EQ(after([&] { man.Self().Show(); }), Counts(3, 0));
  EXPECT_EQ(after([&] { man.Self().SetPosition({26.5f, 0, 0}); }), Counts(3, 1));
  EXPECT_EQ(after([&] { area.Move(kUp * 6.0f); }), Counts(3, 2));
  EXPECT_EQ(recorder.Exits.back(), &ground.Self());
}

// A wide detector that moves finds as many as it listed, but not the same: one has gone out and another come in.
TEST(Triggers, AWideDetectorThatMovesHearsOneGoAndAnotherCome) {
  World world;
  Object& detector = NewObject("Detector");
  detector.Add<Trigger>(Shape::Sphere(100));
  const Recorder& recorder = detector.Add<Recorder>();
  Object& behind = NewObject("Behind", {-95, 0, 0});
  Object& ahead = NewObject("Ahead", {105, 0, 0});
  for (Object* ball : {&behind, &ahead}) ball->Add<Collider>(Shape::Sphere(1));
  world.Advance();
  detector.Move({20, 0, 0});
  world.Advance();
  EXPECT_EQ(recorder.Entries, (std::vector<Object*>{&behind, &ahead}));
  EXPECT_EQ(recorder.Exits, (std::vector<Object*>{&behind}));
}

TEST(Rays, SkipTriggersAndWhatTheyStartInside) {
  World world;
  AddMan(kZero);
  NewObject("Volume", {0, 1, 5}).Add<Trigger>(Shape::Sphere(2));
  Object& wedge = NewObject("Wedge", {0, 0, 300});
  wedge.Add<Collider>(Shape::Hull({{-2, 0, 0}, {2, 0, 0}, {-2, 0, 2}, {2, 0, 2}, {-2, 2, 2}, {2, 2, 2}}));
  const std::optional<RayHit> hit = CastRay({0, 1, 0}, kForward, 400);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Other, Ref(wedge));
  EXPECT_NEAR(hit->Distance, 301, 0.05f);
}

// Hundreds of crates deepen the index's tree, and rays through rows of them are shortened at every crate they meet:
// each ray must still meet the nearest, over two tiles of ground.
TEST(Rays, MeetTheNearestOfManyCrates) {
  World world;
  AddTile(0);
  AddTile(128);
  struct Crate {
    Object* Of;
    Vec3 Low;
    Vec3 High;
  };
  std::vector<Crate> crates;
  std::uint32_t seed = 12345;
  const auto chance = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 800; ++i) {
    const Vec3 size{0.5f + 3 * chance(), 0.5f + 3 * chance(), 0.5f + 3 * chance()};
    const Vec3 centre{250 * chance(), 1 + 8 * chance(), -60 + 120 * chance()};
    Object& crate = NewObject("Crate", centre);
    crate.Add<Collider>(Shape::Box(size));
    crates.push_back({&crate, centre - size / 2.0f, centre + size / 2.0f});
  }
  int met = 0;
  for (int i = 0; i < 600; ++i) {
    const Vec3 from{250 * chance(), 3 + 12 * chance(), -60 + 120 * chance()};
    const Vec3 direction = Normalised(Vec3{chance() - 0.5f, chance() - 0.7f, chance() - 0.5f});
    const float length = 80;
    // The nearest crate by the slabs' test, unless the ray sets out inside one.
    const Crate* nearest = nullptr;
    float distance = length;
    bool inside = false;
    for (const Crate& crate : crates) {
      float enter = 0;
      float leave = length;
      for (int axis = 0; axis < 3; ++axis) {
        const float a = (crate.Low[axis] - from[axis]) / direction[axis];
        const float b = (crate.High[axis] - from[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
      }
      if (enter > leave) continue;
      if (enter == 0) inside = true;
      if (enter < distance) {
        distance = enter;
        nearest = &crate;
      }
    }
    if (inside) continue;
    const std::optional<RayHit> hit = CastRay(from, direction, length);
    if (nearest && from.y + direction.y * distance > 0.5f) {
      ASSERT_TRUE(hit) << i;
      EXPECT_EQ(hit->Other.Find(), nearest->Of) << i;
      EXPECT_NEAR(hit->Distance, distance, 1e-3f) << i;
      ++met;
    } else if (!nearest && hit) {
      EXPECT_TRUE(hit->Ground) << i;
      EXPECT_NEAR(hit->Point.y, 0.1f, 0.2f) << i;
    }
  }
  EXPECT_GT(met, 100);
}

// A round's path, which sets out within its own collider, is walked down the index's tree beside the way to that
// collider's leaf, not from the top: it must meet what a walk from the top meets, in the same order, before the tree
// is built again and after. Crates overlap on a grid of quarter metres, so that rays enter many of them through the
// same plane at the very same distance, and which of those a ray meets is told by that order alone; hulls, whose
// crossing hangs on the ray's length as the walk comes to them, stand among them. The rounds' spheres, set out among
// the crates as they come, are met by no walk, for a ray never meets what it sets out inside.
TEST(Rays, ARoundsPathMeetsWhatAWalkFromTheTopMeets) {
  World world;
  AddTile(0);
  Generator chance(9);
  const auto on_grid = [&chance](float low, float high) { return std::round(chance.Float(low, high) * 4) / 4; };
  std::vector<const Collider*> rounds;
  for (int i = 0; i < 900; ++i) {
    const Vec3 at{on_grid(0, 40), on_grid(1, 9), on_grid(-20, 20)};
    if (i % 3 == 0) {
      rounds.push_back(&NewObject("Round", at).Add<Collider>(Shape::Sphere(0.05f)));
    } else if (i % 10 == 1) {
      NewObject("Wedge", at)
          .Add<Collider>(Shape::Hull({{-2, 0, 0}, {2, 0, 0}, {-2, 0, 2}, {2, 0, 2}, {-2, 2, 2}, {2, 2, 2}}));
    } else {
      NewObject("Crate", at).Add<Collider>(Shape::Box({on_grid(0.5f, 6), on_grid(0.5f, 6), on_grid(0.5f, 6)}));
    }
  }
  Simulation& simulation = Use<Simulation>();
  const auto bits = [](const Crossing& at) {
    return std::array{std::bit_cast<std::uint32_t>(at.Distance), std::bit_cast<std::uint32_t>(at.Normal.x),
                      std::bit_cast<std::uint32_t>(at.Normal.y), std::bit_cast<std::uint32_t>(at.Normal.z)};
  };
  int met = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Collider* round : rounds) {
      for (int i = 0; i < 6; ++i) {
        const Vec3 from = round->Self().Position();
        // Along the grid's axes, where the faces line up, and any way.
        Vec3 direction = chance.InsideSphere();
        if (i < 3) direction = Vec3(i == 0 ? 1 : -1, 0, 0) + direction * Vec3(0, i == 2 ? 0.3f : 0, 0.3f);
        const Ray ray{from, Normalised(direction), i == 5 ? 0.5f : chance.Float(1, 60)};
        const auto from_top = simulation.Cast(ray, LayerSet::All(), nullptr);
        const auto beside = simulation.Cast(ray, LayerSet::All(), &round->Self(), &round->State());
        ASSERT_EQ(from_top.has_value(), beside.has_value());
        if (!from_top) continue;
        ASSERT_EQ(from_top->What, beside->What);
        ASSERT_EQ(bits(from_top->Where), bits(beside->Where));
        ++met;
      }
    }
    world.RunFor(6);  // through a building again of the trees
  }
  EXPECT_GT(met, 2000);
}

}  // namespace
}  // namespace motti
