// What the engine adds to Bullet: the same 300 walkers, once in a forest with their detectors, once on Bullet alone.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>
#include <memory>

#include "floor.h"
#include "platform/core/core.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

constexpr int kWalkers = 300;
// 1025 samples leave 1024 gaps, so neighbours lie 2000 / 1024, or about 1.95 m, apart.
constexpr int kSamples = 1025;
constexpr float kWidth = 2000;
constexpr float kHeight = 300;
constexpr int kStepsTimed = 3000;

// Heights are fractions of `kHeight`: a noise value of 1 gives 0.066, which is 19.8 m once scaled.
// The `Field` below declares a range of 0 to 0.1, so a larger factor here needs a larger range
// there.
Grid<float> Hills() {
  Grid<float> heights(kSamples, kSamples);
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column)
      heights(row, column) = Noise(0.01f * row, 0.01f * column) * 0.066f;
  }
  return heights;
}

struct Walk {
  Vec3 From;
  Vec3 Push;
};

// The seed is fixed, so equal hills give the same walkers in both benchmarks. They start near the
// middle of the field, from about 780 m to 1170 m along each side, and so have room to walk in any
// direction.
std::vector<Walk> Walks(const Grid<float>& hills) {
  Generator chance(1);
  std::vector<Walk> walks;
  while (walks.size() < kWalkers) {
    const int row = chance.Int(400, 600);
    const int column = chance.Int(400, 600);
    const Vec3 from = Vec3(column, 0, row) * (kWidth / (kSamples - 1)) + kUp * (hills(row, column) * kHeight);
    // A level push of 320 N. Against a mass of 50 and a drag of 1 it would settle at 320 / 50 =
    // 6.4 m/s, before friction and slopes take their part.
    walks.push_back({from, Rotate(FromHeading(chance.Float(0, 360)), kForward) * 320.0f});
  }
  return walks;
}

class Walker final : public Component {
 public:
  Ref<Body> Legs;
  Ref<Object> Detector;
  Vec3 Push = kZero;
  int Steps = 0;

 private:
  void Step() override {
    Legs->AddForce(Push);
    // The detector is shown for one step in 180 and hidden again by the next, so its trigger meets
    // everything within reach afresh at each pulse.
    const bool pulse = ++Steps % 180 == 0;
    if (Detector->IsShown() != pulse) Detector->SetShown(pulse);
  }
};

class Eyes final : public Component {
  // Uses the tag, so that the compiler cannot drop the read.
  void Entered(Object& other) override { benchmark::DoNotOptimize(other.GetTag()); }
};

void WalkersInAForest(benchmark::State& state) {
  static constexpr TreeKind kTrunk{.TrunkRadius = 0.25f, .TrunkHeight = 10};
  World world;
  Terrain& terrain = NewObject("Ground").Add<Terrain>(TerrainLayout{{kWidth, kHeight, kWidth}, kSamples});
  terrain.WriteHeights(0, 0, Hills());
  terrain.SetTreeKinds({&kTrunk});
  List<Tree> trees;
  while (trees.Count() < 25000) trees.Add({.Position = {random::Unit(), 0, random::Unit()}});
  terrain.SetTrees(trees);
  terrain.Self().Add<Collider>(Shape::Ground());

  for (const auto& [from, push] : Walks(terrain.Heights())) {
    Object& man = NewObject("Walker", from);
    man.Add<Collider>(Shape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}), 0.35f);
    Walker& walker = man.Add<Walker>();
    walker.Legs = man.Add<Body>(BodySettings{.Mass = 50, .Drag = 1, .Constraints = kRotationFrozen});
    walker.Push = push;
    // Random starting counts spread the pulses over the 180 steps instead of letting all the
    // detectors appear in the same one.
    walker.Steps = random::Int(0, 180);
    walker.Detector = man.AddChild("Detector");
    walker.Detector->Add<Trigger>(Shape::Sphere(70));
    walker.Detector->Add<Eyes>();
  }
  for (auto _ : state) world.RunFor(kStepsTimed * kStepTime);
}

}  // namespace

// Bullet's own parts, kept together so that a benchmark can step the floor between slices of a battle.
struct BareWalkers::Parts {
  // The order of the members matters: each is built after those it points to, and the world, built
  // last, is destroyed first, while its bodies and shapes still exist.
  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  Grid<float> Heights = Hills();
  // Bullet keeps the pointer to the samples and does not copy them, so `Heights` must outlive the
  // shape and keep its storage.
  btHeightfieldTerrainShape Field{kSamples, kSamples, Heights.Cells().data(), 0.0f, 0.1f, 1, false};
  btCollisionObject Ground;
  // Bullet's capsule height leaves out the round ends: 1.2 + 2 x 0.3 = 1.8 m, the same man as in
  // the forest.
  btCapsuleShape Capsule{0.3f, 1.2f};
  // A deque, because the world holds pointers to the bodies, and a vector would move them as it
  // grew.
  std::deque<btRigidBody> Men;
  std::vector<Walk> Pushes = Walks(Heights);
  btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

BareWalkers::BareWalkers() : parts_(std::make_unique<Parts>()) {
  Parts& parts = *parts_;
  parts.Field.setLocalScaling({kWidth / (kSamples - 1), kHeight, kWidth / (kSamples - 1)});
  parts.Ground.setCollisionShape(&parts.Field);
  // Bullet centres a height field on its origin, in height too. Raising it by half its range, 0.05
  // x 300 = 15 m, puts height 0 at y = 0 and the first sample at x = z = 0, where `Walks` expects
  // them.
  parts.Ground.getWorldTransform().setOrigin({kWidth / 2, 0.05f * kHeight, kWidth / 2});
  parts.Ground.setFriction(1);
  parts.World.setGravity({0, -kGravity, 0});
  parts.World.setForceUpdateAllAabbs(false);
  parts.World.addCollisionObject(&parts.Ground);
  for (const Walk& walk : parts.Pushes) {
    // No inertia is given, so it stays zero, and Bullet then lets no torque turn the man: he stays
    // upright like the walkers with frozen rotation.
    btRigidBody& man = parts.Men.emplace_back(50, nullptr, &parts.Capsule);
    man.getWorldTransform().setOrigin({walk.From.x, walk.From.y + 0.9f, walk.From.z});
    man.setFriction(0.35f);
    man.setActivationState(DISABLE_DEACTIVATION);
    parts.World.addRigidBody(&man);
  }
}

BareWalkers::~BareWalkers() = default;

void BareWalkers::Step(int steps) {
  Parts& parts = *parts_;
  for (int step = 0; step < steps; ++step) {
    for (int i = 0; i < kWalkers; ++i) {
      btRigidBody& man = parts.Men[i];
      // Drag of 1, applied by hand before each step.
      man.setLinearVelocity(man.getLinearVelocity() * (1 - kStepTime));
      man.applyCentralForce({parts.Pushes[i].Push.x, 0, parts.Pushes[i].Push.z});
    }
    // With no substeps allowed, Bullet takes exactly one step of the given length and carries no
    // time over. It also clears the forces afterwards, which is why the push is applied anew each
    // time.
    parts.World.stepSimulation(kStepTime, 0);
  }
}

namespace {

void WalkersOnBulletAlone(benchmark::State& state) {
  BareWalkers walkers;
  for (auto _ : state) walkers.Step(kStepsTimed);
}

// Each is one game minute.
BENCHMARK(WalkersInAForest)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkersOnBulletAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace motti
