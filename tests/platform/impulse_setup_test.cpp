#include "platform/physics/internal/impulses.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace motti {
namespace {

using Bits = std::vector<std::uint32_t>;

std::uint32_t BitsOf(btScalar value) { return std::bit_cast<std::uint32_t>(value); }

void Put(Bits& out, const btVector3& v) { out.insert(out.end(), {BitsOf(v.x()), BitsOf(v.y()), BitsOf(v.z())}); }

void Put(Bits& out, const btTransform& place) {
  for (int i = 0; i < 3; ++i) Put(out, place.getBasis()[i]);
  Put(out, place.getOrigin());
}

// A solver that writes down, before its iterations, every row and every body that they read.
template <class Base>
class Recording : public Base {
 public:
  Bits Rows;

 protected:
  btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int body_count,
                                             btPersistentManifold** manifolds, int manifold_count,
                                             btTypedConstraint** constraints, int constraint_count,
                                             const btContactSolverInfo& settings, btIDebugDraw* draw) override {
    Rows.push_back(static_cast<std::uint32_t>(this->m_tmpSolverBodyPool.size()));
    for (int i = 0; i < this->m_tmpSolverBodyPool.size(); ++i) {
      const btSolverBody& body = this->m_tmpSolverBodyPool[i];
      Put(Rows, body.m_worldTransform);
      for (const btVector3* v :
           {&body.m_deltaLinearVelocity, &body.m_deltaAngularVelocity, &body.m_angularFactor, &body.m_linearFactor,
            &body.m_invMass, &body.m_pushVelocity, &body.m_turnVelocity, &body.m_linearVelocity,
            &body.m_angularVelocity, &body.m_externalForceImpulse, &body.m_externalTorqueImpulse}) {
        Put(Rows, *v);
      }
      Rows.push_back(body.m_originalBody ? static_cast<std::uint32_t>(body.m_originalBody->getUserIndex()) : ~0u);
    }
    for (const btConstraintArray* pool :
         {&this->m_tmpSolverContactConstraintPool, &this->m_tmpSolverContactFrictionConstraintPool,
          &this->m_tmpSolverContactRollingFrictionConstraintPool}) {
      Rows.push_back(static_cast<std::uint32_t>(pool->size()));
      for (int i = 0; i < pool->size(); ++i) {
        const btSolverConstraint& row = (*pool)[i];
        for (const btVector3* v : {&row.m_relpos1CrossNormal, &row.m_contactNormal1, &row.m_relpos2CrossNormal,
                                   &row.m_contactNormal2, &row.m_angularComponentA, &row.m_angularComponentB}) {
          Put(Rows, *v);
        }
        for (btScalar value :
             {btScalar(row.m_appliedPushImpulse), btScalar(row.m_appliedImpulse), row.m_friction, row.m_jacDiagABInv,
              row.m_rhs, row.m_cfm, row.m_lowerLimit, row.m_upperLimit, row.m_rhsPenetration}) {
          Rows.push_back(BitsOf(value));
        }
        Rows.insert(Rows.end(),
                    {static_cast<std::uint32_t>(row.m_frictionIndex), static_cast<std::uint32_t>(row.m_solverBodyIdA),
                     static_cast<std::uint32_t>(row.m_solverBodyIdB),
                     static_cast<std::uint32_t>(row.m_originalContactPoint != nullptr)});
      }
    }
    return Base::solveGroupCacheFriendlyIterations(bodies, body_count, manifolds, manifold_count, constraints,
                                                   constraint_count, settings, draw);
  }
};

// Our setup the plain way, as on a processor without lanes.
class PlainImpulses : public Impulses {
 protected:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) override {
    Convert(manifolds, count, settings, false);
  }
};

// The battles' kinds of bodies, the same in every world from the same seed, on a floor that is a fixture: men's
// capsules standing and lying, boxes stacked and sliding, compounds of hulls as vehicles are, spheres; some with
// frozen turns or turning only about the upright, some crates of no mass, some bouncing, and a few whose friction rolls
// or differs by direction, which Bullet's own setup takes; low steps set among them. They drop a little into each other
// and slide, and rest over the steps, the points carrying their impulses from step to step.
template <class Solver>
class Scene {
 public:
  explicit Scene(std::uint32_t seed) {
    chance_.seed(seed);
    world_.setGravity(btVector3(0, -9.81f, 0));
    btContactSolverInfo& settings = world_.getSolverInfo();
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_splitImpulsePenetrationThreshold = 0;

    Fixture(btVector3(60, 1, 60), btVector3(0, -1, 0)).setRestitution(0.5f);

    for (int k = 0; k < 48; ++k) {
      const btVector3 site(static_cast<float>(k % 8) * 4 - 14, 0, static_cast<float>(k / 8) * 4 - 10);
      const float kind = Uniform(0, 1);
      if (kind < 0.25f) {
        const float radius = Uniform(0.25f, 0.35f);
        const float length = Uniform(1.0f, 1.3f);
        auto& man = Keep(std::make_unique<btCapsuleShape>(radius, length));
        const bool lying = Uniform(0, 1) < 0.3f;
        const btQuaternion turn = lying ? btQuaternion(btVector3(0, 0, 1), 1.5707964f) : btQuaternion::getIdentity();
        const float up = lying ? radius : radius + length / 2;
        btRigidBody& body = Add(man, 80, btTransform(turn, site + btVector3(0, up - Uniform(0, 0.02f), 0)));
        body.setAngularFactor(Uniform(0, 1) < 0.5f ? btVector3(0, 0, 0) : btVector3(0, 1, 0));
        body.setLinearVelocity(btVector3(Uniform(-2, 2), 0, Uniform(-2, 2)));
      } else if (kind < 0.5f) {
        const int stacked = 1 + static_cast<int>(Uniform(0, 3));
        float floor_height = 0;
        for (int i = 0; i < stacked; ++i) {
          const btVector3 half(Uniform(0.3f, 0.8f), Uniform(0.2f, 0.5f), Uniform(0.3f, 0.8f));
          const bool crate = i == 0 && Uniform(0, 1) < 0.3f;
          btRigidBody& box = Add(Keep(std::make_unique<btBoxShape>(half)), crate ? 0 : Uniform(5, 40),
                                 btTransform(btQuaternion(btVector3(0, 1, 0), Uniform(-0.3f, 0.3f)),
                                             site + btVector3(Uniform(-0.1f, 0.1f), floor_height + half.y() - 0.01f,
                                                              Uniform(-0.1f, 0.1f))));
          if (!crate && Uniform(0, 1) < 0.4f) box.setLinearVelocity(btVector3(Uniform(-3, 3), 0, Uniform(-3, 3)));
          if (!crate && Uniform(0, 1) < 0.3f) {
            box.setRestitution(Uniform(0.2f, 0.6f));
            box.setLinearVelocity(box.getLinearVelocity() + btVector3(0, -2, 0));
          }
          floor_height += 2 * half.y();
        }
      } else if (kind < 0.8f) {
        auto& vehicle = Keep(std::make_unique<btCompoundShape>(false));
        for (int i = 0; i < 2; ++i) {
          vehicle.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.6f * static_cast<float>(i), 0)),
                                &Hull(btVector3(Uniform(0.8f, 1.4f), 0.3f, Uniform(1.2f, 2))));
        }
        btRigidBody& body = Add(
            vehicle, Uniform(800, 3000),
            btTransform(
                btQuaternion(btVector3(Uniform(-0.1f, 0.1f), 1, Uniform(-0.1f, 0.1f)).normalized(), Uniform(0, 6.283f)),
                site + btVector3(0, 0.3f + Uniform(-0.02f, 0.05f), 0)));
        body.setLinearVelocity(btVector3(Uniform(-4, 4), 0, Uniform(-4, 4)));
        body.setAngularVelocity(btVector3(0, Uniform(-0.5f, 0.5f), 0));
      } else {
        const float radius = Uniform(0.15f, 0.5f);
        btRigidBody& ball = Add(Keep(std::make_unique<btSphereShape>(radius)), Uniform(1, 10),
                                btTransform(btQuaternion::getIdentity(), site + btVector3(0, radius, 0)));
        ball.setLinearVelocity(btVector3(Uniform(-3, 3), Uniform(-1, 0), Uniform(-3, 3)));
        const float odd = Uniform(0, 1);
        if (odd < 0.15f) ball.setRollingFriction(0.1f);
        if (odd > 0.85f) ball.setAnisotropicFriction(btVector3(1, 0.5f, 0.2f));
      }
    }
    // Low steps among the bodies. The sweep pairs objects by their places along its axes, so that a fixture comes
    // first in some manifolds and second in others.
    for (int k = 0; k < 12; ++k) {
      const btVector3 site(static_cast<float>(k % 4) * 8 - 13, 0.15f, static_cast<float>(k / 4) * 8 - 8);
      Fixture(btVector3(Uniform(0.5f, 1), 0.15f, Uniform(0.5f, 1)), site);
    }
  }

  ~Scene() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
    for (auto& fixture : fixtures_) world_.removeCollisionObject(fixture.get());
  }

  // Steps once; what the solver's rows held before its iterations, then every body and every point after the step.
  Bits Step() {
    solver_.Rows.clear();
    world_.stepSimulation(1.0f / 60, 0);
    Bits state = solver_.Rows;
    for (const auto& body : bodies_) {
      Put(state, body->getWorldTransform());
      Put(state, body->getLinearVelocity());
      Put(state, body->getAngularVelocity());
    }
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        Put(state, point.m_lateralFrictionDir1);
        Put(state, point.m_lateralFrictionDir2);
        state.insert(state.end(), {BitsOf(point.m_appliedImpulse), BitsOf(point.m_appliedImpulseLateral1),
                                   BitsOf(point.m_appliedImpulseLateral2)});
      }
    }
    return state;
  }

  // The manifolds with points whose rows Bullet's own setup makes here, and those ours makes.
  std::pair<int, int> Manifolds() const {
    std::pair<int, int> counts;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      if (manifold.getNumContacts() == 0) continue;
      ++(Solver::SetsUpAlike(manifold) ? counts.second : counts.first);
    }
    return counts;
  }

  const btContactSolverInfo& Settings() { return world_.getSolverInfo(); }

 private:
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance_); }

  template <class T>
  T& Keep(std::unique_ptr<T> shape) {
    return static_cast<T&>(*shapes_.emplace_back(std::move(shape)));
  }

  btConvexHullShape& Hull(const btVector3& half) {
    auto& hull = Keep(std::make_unique<btConvexHullShape>());
    for (int i = 0; i < 8; ++i) {
      hull.addPoint(half * btVector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 0.7f : -1), false);
    }
    hull.setMargin(0.02f);
    hull.recalcLocalAabb();
    return hull;
  }

  btCollisionObject& Fixture(const btVector3& half, const btVector3& centre) {
    auto& fixture = *fixtures_.emplace_back(std::make_unique<btCollisionObject>());
    fixture.setCollisionShape(&Keep(std::make_unique<btBoxShape>(half)));
    fixture.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
    fixture.setFriction(0.8f);
    world_.addCollisionObject(&fixture);
    return fixture;
  }

  btRigidBody& Add(btCollisionShape& shape, float mass, const btTransform& place) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    auto& body = *bodies_.emplace_back(
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia)));
    body.setWorldTransform(place);
    body.setFriction(Uniform(0.3f, 1));
    body.setUserIndex(static_cast<int>(bodies_.size()));
    world_.addRigidBody(&body);
    return body;
  }

  std::mt19937 chance_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btAxisSweep3 broadphase_{btVector3(-100, -100, -100), btVector3(100, 100, 100)};
  Recording<Solver> solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btCollisionObject>> fixtures_;
};

// Over seeded scenes and a second of steps, every row that the iterations read, every body and every point come out
// of our setup, in lanes and the plain way, as out of Bullet's, to the bit.
TEST(Impulses, SetUpBulletsRowsToTheBit) {
  constexpr int kSteps = 60;
  for (std::uint32_t seed : {1u, 7u, 11u}) {
    Scene<btSequentialImpulseConstraintSolver> bullets(seed);
    Scene<Impulses> ours(seed);
    Scene<PlainImpulses> plain(seed);
    ASSERT_TRUE(Impulses::SetsUpAlike(ours.Settings()));
    int alike = 0;
    int left = 0;
    for (int step = 0; step < kSteps; ++step) {
      const Bits expected = bullets.Step();
      for (const Bits& got : {ours.Step(), plain.Step()}) {
        ASSERT_EQ(got.size(), expected.size()) << "seed " << seed << ", step " << step;
        for (std::size_t i = 0; i < got.size(); ++i) {
          ASSERT_EQ(got[i], expected[i]) << "seed " << seed << ", step " << step << ", at " << i;
        }
      }
      const auto [bullets_own, our_own] = ours.Manifolds();
      left += bullets_own;
      alike += our_own;
    }
    // Both ways are taken, beside each other in the same batches.
    EXPECT_GT(alike, 50 * kSteps) << "seed " << seed;
    EXPECT_GT(left, 0) << "seed " << seed;
  }
}

// A solver that takes in a group of bodies either way, ours or Bullet's own, and writes down every solver body it
// made, each vector with its fourth lane, and the index that each body was given.
class Intake : public Impulses {
 public:
  Bits Take(std::vector<btCollisionObject*>& group, bool bullets) {
    btContactSolverInfo settings;
    settings.m_timeStep = 1.0f / 60;
    m_fixedBodyId = -1;
    if (bullets) {
      btSequentialImpulseConstraintSolver::convertBodies(group.data(), static_cast<int>(group.size()), settings);
    } else {
      convertBodies(group.data(), static_cast<int>(group.size()), settings);
    }
    Bits out{static_cast<std::uint32_t>(m_tmpSolverBodyPool.size()), static_cast<std::uint32_t>(m_fixedBodyId)};
    const auto lanes = [&](const btVector3& v) {
      for (int i = 0; i < 4; ++i) out.push_back(BitsOf(v.m_floats[i]));
    };
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
      const btSolverBody& body = m_tmpSolverBodyPool[i];
      for (int row = 0; row < 3; ++row) lanes(body.m_worldTransform.getBasis()[row]);
      lanes(body.m_worldTransform.getOrigin());
      for (const btVector3* v :
           {&body.m_deltaLinearVelocity, &body.m_deltaAngularVelocity, &body.m_angularFactor, &body.m_linearFactor,
            &body.m_invMass, &body.m_pushVelocity, &body.m_turnVelocity, &body.m_linearVelocity,
            &body.m_angularVelocity, &body.m_externalForceImpulse, &body.m_externalTorqueImpulse}) {
        lanes(*v);
      }
      out.push_back(body.m_originalBody ? static_cast<std::uint32_t>(body.m_originalBody->getUserIndex()) : ~0u);
    }
    for (const btCollisionObject* object : group) out.push_back(static_cast<std::uint32_t>(object->getCompanionId()));
    return out;
  }
};

// Seeded groups of what a group can hold, taken in both ways: bodies of any mass and inertia, turned, moving, with
// forces and torques on them and factors that keep them to planes or axes, as the game sets them (no world gravity,
// no gyroscopic force), bodies of no mass and moved ones among them, a plain fixture and a body listed twice. Ours
// gives Bullet's solver bodies to the bit; a group with a body that feels the gyroscope is Bullet's own, and alike.
TEST(Impulses, TakesInBodiesAsBulletsOwnToTheBit) {
  btSphereShape ball(0.5f);
  for (std::uint32_t seed : {1u, 7u, 11u}) {
    std::mt19937 chance(seed);
    const auto uniform = [&](float low, float high) {
      return std::uniform_real_distribution<float>(low, high)(chance);
    };
    const auto any = [&](float reach) {
      return btVector3(uniform(-reach, reach), uniform(-reach, reach), uniform(-reach, reach));
    };
    std::vector<std::unique_ptr<btCollisionObject>> kept;
    std::vector<btCollisionObject*> group;
    for (int i = 0; i < 40; ++i) {
      const float kind = uniform(0, 1);
      if (kind < 0.1f) {
        kept.push_back(std::make_unique<btCollisionObject>());
      } else {
        const float mass = kind < 0.25f ? 0 : uniform(0.5f, 3000);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &ball, btVector3(0, 0, 0));
        body->setMassProps(mass, btVector3(uniform(0, 400), uniform(0, 400), uniform(0, 400)));
        body->setFlags(uniform(0, 1) < 0.5f ? BT_DISABLE_WORLD_GRAVITY : 0);
        if (kind < 0.18f) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        btQuaternion turn(any(1), uniform(-1, 1));
        turn.normalize();
        body->setWorldTransform(btTransform(turn, any(100)));
        body->updateInertiaTensor();
        const float frozen = uniform(0, 1);
        if (frozen < 0.3f) body->setAngularFactor(btVector3(0, 1, 0));
        if (frozen > 0.8f) body->setLinearFactor(btVector3(1, 0, uniform(0, 1)));
        body->setLinearVelocity(any(20));
        body->setAngularVelocity(any(5));
        body->applyCentralForce(any(5000));
        body->applyTorque(any(800));
        kept.push_back(std::move(body));
      }
      kept.back()->setUserIndex(i);
      group.push_back(kept.back().get());
      if (i == 20) group.push_back(group[3]);
    }
    Intake ours;
    Intake bullets;
    const Bits expected = bullets.Take(group, true);
    EXPECT_EQ(ours.Take(group, false), expected) << "seed " << seed;

    btRigidBody* turning = nullptr;
    for (btCollisionObject* object : group) {
      if (!turning) turning = btRigidBody::upcast(object);
    }
    ASSERT_NE(turning, nullptr);
    turning->setMassProps(10, btVector3(1, 2, 3));
    turning->setFlags(BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    const Bits gyroscopic = bullets.Take(group, true);
    EXPECT_EQ(ours.Take(group, false), gyroscopic) << "seed " << seed;
  }
}

}  // namespace
}  // namespace motti
