#include "platform/physics/internal/impulses.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace motti {
namespace {

constexpr float kStep = 1.0f / 60;

// A seeded heap of what the battles hold, the same in every world from the same seed: boxes stacked and sliding on a
// floor and against a wall that never move, men's capsules standing with their turns frozen (one of them kept to a
// plane), capsules lying and rolling (one of them held back along some axes), and compounds of two hulls thrown at each
// other, all under gravity, solved as the game sets its solver.
class Heap {
 public:
  explicit Heap(std::unique_ptr<btConstraintSolver> solver) : solver_(std::move(solver)) {
    btContactSolverInfo& settings = world_->getSolverInfo();
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_splitImpulsePenetrationThreshold = 0;
    world_->setGravity(btVector3(0, -9.8f, 0));
  }

  ~Heap() {
    for (const auto& body : bodies_) world_->removeRigidBody(body.get());
  }

  btContactSolverInfo& Settings() { return world_->getSolverInfo(); }
  btConstraintSolver& Solver() { return *solver_; }

  void Fill(std::uint32_t seed) {
    chance_.seed(seed);
    Add(Make<btBoxShape>(btVector3(40, 1, 40)), 0, btTransform::getIdentity(), btVector3(0, -1, 0));
    Add(Make<btBoxShape>(btVector3(0.3f, 1, 6)), 0, Yaw(0.2f), btVector3(7, 1, 0));
    for (int stack = 0; stack < 3; ++stack) {
      for (int level = 0; level < 3; ++level) {
        btRigidBody& box =
            Add(Make<btBoxShape>(btVector3(0.5f, 0.4f, 0.5f)), Uniform(20, 60), Yaw(0.3f),
                btVector3(-6 + 2.5f * stack + Uniform(-0.1f, 0.1f), 0.4f + 0.81f * level, -5 + Uniform(-0.1f, 0.1f)));
        box.setLinearVelocity(btVector3(Uniform(-0.3f, 0.3f), 0, Uniform(-0.3f, 0.3f)));
      }
    }
    for (int i = 0; i < 4; ++i) {
      btRigidBody& box = Add(Make<btBoxShape>(btVector3(0.6f, 0.3f, 0.4f)), 40, Yaw(3),
                             btVector3(Uniform(-2, 2), 0.29f, 2 + 1.5f * i));
      box.setLinearVelocity(btVector3(Uniform(3, 6), 0, Uniform(-1, 1)));
    }
    for (int i = 0; i < 6; ++i) {
      btRigidBody& man = Add(Make<btCapsuleShape>(0.3f, 1.2f), 80, btTransform::getIdentity(),
                             btVector3(-3 + 1.1f * i, 0.9f + Uniform(-0.02f, 0.02f), Uniform(-1, 1)));
      man.setMassProps(80, btVector3(0, 0, 0));
      man.updateInertiaTensor();
      if (i == 0) man.setLinearFactor(btVector3(1, 1, 0));
      man.setLinearVelocity(btVector3(Uniform(-2, 2), 0, Uniform(-2, 2)));
    }
    for (int i = 0; i < 3; ++i) {
      btTransform lying(btQuaternion(btVector3(0, 0, 1), 1.5707964f) * Yaw(3).getRotation(), btVector3(0, 0, 0));
      btRigidBody& log = Add(Make<btCapsuleShape>(0.25f, 1), 30, lying, btVector3(-4 + 3.0f * i, 0.26f, 6));
      log.setAngularVelocity(btVector3(Uniform(-3, 3), Uniform(-1, 1), Uniform(-3, 3)));
      // One turns and moves less along some axes, which every push of it must weigh.
      if (i == 1) {
        log.setAngularFactor(btVector3(0.5f, 1, 0.25f));
        log.setLinearFactor(btVector3(1, 0.5f, 1));
      }
    }
    for (int i = 0; i < 2; ++i) {
      auto& compound = Make<btCompoundShape>(false);
      compound.addChildShape(btTransform::getIdentity(), &Hull(btVector3(1.2f, 0.5f, 2)));
      compound.addChildShape(btTransform(Yaw(0.5f).getRotation(), btVector3(0, 0.7f, -0.4f)),
                             &Hull(btVector3(0.6f, 0.3f, 0.8f)));
      btRigidBody& vehicle = Add(compound, 900, Yaw(6), btVector3(-3 + 6.0f * i, 0.8f, -1));
      vehicle.setLinearVelocity(btVector3(i ? -4.0f : 4.0f, Uniform(0, 1), Uniform(-0.5f, 0.5f)));
    }
  }

  // Boxes let go a little above the floor: until they land, their contacts only foresee it, and each group's
  // iterations end at the first, with nothing left to do.
  void Hover(std::uint32_t seed) {
    chance_.seed(seed);
    Add(Make<btBoxShape>(btVector3(40, 1, 40)), 0, btTransform::getIdentity(), btVector3(0, -1, 0));
    for (int i = 0; i < 4; ++i) {
      Add(Make<btBoxShape>(btVector3(0.5f, 0.4f, 0.5f)), 30, Yaw(0.3f),
          btVector3(3.0f * i, 0.45f + Uniform(0, 0.6f), 0));
    }
  }

  void Step() { world_->stepSimulation(kStep, 0); }
  int IterationsUsed() const { return Ended().m_numIterationsUsed; }

  // Every body's pose and speeds, every contact's impulses, and how the last group's iterations ended, to the bit.
  std::vector<std::uint32_t> State() const {
    std::vector<std::uint32_t> state;
    const auto add = [&](const btVector3& v) {
      for (int axis = 0; axis < 3; ++axis) state.push_back(std::bit_cast<std::uint32_t>(v[axis]));
    };
    for (const auto& body : bodies_) {
      const btTransform& place = body->getWorldTransform();
      for (const btVector3* v : {&place.getOrigin(), &place.getBasis()[0], &place.getBasis()[1], &place.getBasis()[2],
                                 &body->getLinearVelocity(), &body->getAngularVelocity()}) {
        add(*v);
      }
    }
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        for (float value : {point.m_appliedImpulse, point.m_appliedImpulseLateral1, point.m_appliedImpulseLateral2}) {
          state.push_back(std::bit_cast<std::uint32_t>(value));
        }
      }
    }
    const btSolverAnalyticsData& ended = Ended();
    state.push_back(static_cast<std::uint32_t>(ended.m_numIterationsUsed));
    state.push_back(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(ended.m_remainingLeastSquaresResidual)));
    return state;
  }

 private:
  const btSolverAnalyticsData& Ended() const {
    return static_cast<const btSequentialImpulseConstraintSolver&>(*solver_).m_analyticsData;
  }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance_); }
  btTransform Yaw(float most) {
    return btTransform(btQuaternion(btVector3(0, 1, 0), Uniform(-most, most)), btVector3(0, 0, 0));
  }

  template <class T, class... Args>
  T& Make(Args&&... args) {
    return static_cast<T&>(*shapes_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // A vehicle's hull: a box narrowing to its top.
  btConvexHullShape& Hull(btVector3 half) {
    auto& hull = Make<btConvexHullShape>();
    for (int i = 0; i < 8; ++i) {
      hull.addPoint(half * btVector3(i & 1 ? (i & 4 ? 0.7f : 1) : (i & 4 ? -0.7f : -1), i & 4 ? 1 : -1, i & 2 ? 1 : -1),
                    false);
    }
    hull.setMargin(0.02f);
    hull.recalcLocalAabb();
    return hull;
  }

  btRigidBody& Add(btCollisionShape& shape, float mass, const btTransform& turn, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = btTransform(turn.getRotation(), at);
    info.m_friction = 0.6f;
    auto& body = *bodies_.emplace_back(std::make_unique<btRigidBody>(info));
    world_->addRigidBody(&body);
    return body;
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_ =
      std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, solver_.get(), &configuration_);
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::mt19937 chance_;
};

// Over seeded heaps and two seconds, our iterations leave every body and contact as Bullet's own do, and end their
// groups at the same iteration with the same residual (some of them early). The heaps show a change of order or of
// stopping: Bullet's own solver with its rows shuffled, or with one iteration fewer, leaves them otherwise.
TEST(Impulses, SolveAsBulletsOwnToTheBit) {
  constexpr int kSteps = 120;
  struct Case {
    void (Heap::*Fill)(std::uint32_t);
    std::uint32_t Seed;
  };
  int steps = 0;
  int shuffled_differ = 0;
  int shorter_differ = 0;
  int ended_early = 0;
  for (const auto& [fill, seed] :
       {Case{&Heap::Fill, 3}, Case{&Heap::Fill, 41}, Case{&Heap::Fill, 2024}, Case{&Heap::Hover, 5}}) {
    Heap bullets(std::make_unique<btSequentialImpulseConstraintSolver>());
    Heap ours(std::make_unique<Impulses>());
    Heap shuffled(std::make_unique<btSequentialImpulseConstraintSolver>());
    shuffled.Settings().m_solverMode |= SOLVER_RANDMIZE_ORDER;
    Heap shorter(std::make_unique<btSequentialImpulseConstraintSolver>());
    shorter.Settings().m_numIterations -= 1;
    for (Heap* heap : {&bullets, &ours, &shuffled, &shorter}) (heap->*fill)(seed);
    int differing = 0;
    for (int step = 0; step < kSteps; ++step, ++steps) {
      for (Heap* heap : {&bullets, &ours, &shuffled, &shorter}) heap->Step();
      const std::vector<std::uint32_t> expected = bullets.State();
      if (ours.State() != expected && differing++ == 0) {
        ADD_FAILURE() << "seed " << seed << ": first differs at step " << step;
      }
      shuffled_differ += shuffled.State() != expected;
      shorter_differ += shorter.State() != expected;
      ended_early += bullets.IterationsUsed() < bullets.Settings().m_numIterations;
    }
    EXPECT_EQ(differing, 0) << "seed " << seed;
    EXPECT_GT(static_cast<Impulses&>(ours.Solver()).RowsTaken(), 0u) << "seed " << seed;
  }
  EXPECT_GT(shuffled_differ, steps / 2);
  EXPECT_GT(shorter_differ, steps / 2);
  EXPECT_GT(ended_early, 10);
}

}  // namespace
}  // namespace motti
