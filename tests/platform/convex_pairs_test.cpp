#include "platform/physics/internal/convex_pairs.h"

#include "platform/physics/internal/compound_pairs.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace motti {
namespace {

// Every manifold of a step, in the dispatcher's order: its bodies, its threshold and each point to the bit.
using Manifolds = std::vector<std::vector<std::uint32_t>>;

// Pairs of the shapes the battles use, the same in every bed from the same seed: hulls shaped like a vehicle's, boxes,
// capsules, spheres and compounds of hulls and boxes. A third of the pairs are single shapes square to each other and
// a third single shapes turned at random, both set apart along x so that their surfaces lie within a few centimetres
// of the manifold's breaking distance, and closing in at 3 mm a step: where a bound a little too short would be caught
// as contacts begin. The rest are turned and placed at random, and close in as well.
class Bed {
 public:
  // Bullet's own algorithms, or ours for the convex pairs with `spare` and, if asked, ours for the compounds.
  explicit Bed(std::optional<float> spare, bool compounds = false)
      : pairs_(configuration_, spare.value_or(0)), compounds_(configuration_) {
    if (spare) pairs_.Register(dispatcher_);
    if (compounds) compounds_.Register(dispatcher_);
  }

  ~Bed() {
    for (const auto& object : objects_) world_->removeCollisionObject(object.get());
  }

  void Fill(std::uint32_t seed, int pairs) {
    chance_.seed(seed);
    for (int k = 0; k < pairs; ++k) {
      const btVector3 site(-2000 + 10.0f * static_cast<float>(k), static_cast<float>(k % 7) * 3,
                           static_cast<float>(k % 5) * 10);
      const float kind = Uniform(0, 1);
      const bool square = kind < 0.33f;
      const bool near = kind < 0.67f;
      btCollisionShape& first = near ? Single() : Any();
      btCollisionShape& second = near ? Single() : Any();
      const btTransform place_a(square ? btQuaternion::getIdentity() : Turn(), site);
      btTransform place_b(square ? Square() : Turn(), site);
      btVector3 closing;
      if (near) {
        // Along x, the cores' extents apart by both margins, the manifold's breaking distance and a little.
        const auto& a = static_cast<const btConvexShape&>(first);
        const auto& b = static_cast<const btConvexShape&>(second);
        const btVector3 x(1, 0, 0);
        const auto extent = [](const btConvexShape& shape, const btTransform& place, const btVector3& along) {
          return along.dot(place.getBasis() *
                           shape.localGetSupportVertexWithoutMarginNonVirtual(along * place.getBasis()));
        };
        const btScalar breaking = std::min(a.getContactBreakingThreshold(gContactBreakingThreshold),
                                           b.getContactBreakingThreshold(gContactBreakingThreshold));
        place_b.getOrigin() += x * (extent(a, place_a, x) + extent(b, place_b, -x) + a.getMargin() + b.getMargin() +
                                    breaking + Uniform(-0.03f, 0.03f));
        closing = -x;
      } else {
        const btVector3 offset(Uniform(-4, 4), Uniform(-2, 2), Uniform(-4, 4));
        place_b.getOrigin() += offset;
        closing = -offset.normalized();
      }
      Add(first, place_a, btVector3(0, 0, 0));
      Add(second, place_b, closing * 3e-3f);
    }
  }

  // Pairs of which one side or both are compounds, their boxes overlapping; half close in and half draw apart at 2 cm a
  // step, so that parts come to meet and leave off meeting as the steps go on.
  void FillCompounds(std::uint32_t seed, int pairs) {
    chance_.seed(seed);
    for (int k = 0; k < pairs; ++k) {
      const btVector3 site(-2000 + 12.0f * static_cast<float>(k), static_cast<float>(k % 7) * 3,
                           static_cast<float>(k % 5) * 12);
      btCollisionShape& first = Compound();
      btCollisionShape& second = Uniform(0, 1) < 0.5f ? Compound() : Any();
      const btVector3 offset(Uniform(-3, 3), Uniform(-1.5f, 1.5f), Uniform(-3, 3));
      Add(first, btTransform(Turn(), site), btVector3(0, 0, 0));
      Add(second, btTransform(Turn(), site + offset), offset.normalized() * (k % 2 ? 0.02f : -0.02f));
    }
  }

  // Leaves each object where it lies two steps in three, the objects in turn.
  void Rest() { resting_ = true; }

  // Moves every object on, nudges and turns it a little, then finds the contacts.
  Manifolds Step() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      const btVector3 move =
          closing_[i] + btVector3(Uniform(-2e-3f, 2e-3f), Uniform(-2e-3f, 2e-3f), Uniform(-2e-3f, 2e-3f));
      const btQuaternion turn(btVector3(Uniform(-1, 1), 1, Uniform(-1, 1)).normalized(), Uniform(-2e-3f, 2e-3f));
      // Half the pairs rest as one, the others each side in its own turn.
      if (resting_ && (steps_ + (i / 2 % 2 == 0 ? i / 2 : i)) % 3 != 0) continue;
      btTransform& place = objects_[i]->getWorldTransform();
      place.getOrigin() += move;
      place.setRotation(turn * place.getRotation());
    }
    ++steps_;
    world_->performDiscreteCollisionDetection();
    Manifolds found;
    const auto bits = [](btScalar value) { return std::bit_cast<std::uint32_t>(value); };
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      std::vector<std::uint32_t>& kept = found.emplace_back();
      kept = {static_cast<std::uint32_t>(manifold.getBody0()->getUserIndex()),
              static_cast<std::uint32_t>(manifold.getBody1()->getUserIndex()),
              bits(manifold.getContactBreakingThreshold()), static_cast<std::uint32_t>(manifold.getNumContacts())};
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        for (const btVector3* v : {&point.m_localPointA, &point.m_localPointB, &point.m_positionWorldOnA,
                                   &point.m_positionWorldOnB, &point.m_normalWorldOnB}) {
          kept.insert(kept.end(), {bits(v->x()), bits(v->y()), bits(v->z())});
        }
        kept.insert(
            kept.end(),
            {bits(point.m_distance1), bits(point.m_combinedFriction), static_cast<std::uint32_t>(point.m_lifeTime),
             static_cast<std::uint32_t>(point.m_partId0), static_cast<std::uint32_t>(point.m_partId1),
             static_cast<std::uint32_t>(point.m_index0), static_cast<std::uint32_t>(point.m_index1),
             static_cast<std::uint32_t>(point.m_contactPointFlags)});
      }
    }
    return found;
  }

 private:
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance_); }

  btQuaternion Turn() {
    return btQuaternion(btVector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)).normalized(), Uniform(0, 6.283f));
  }
  // A quarter turn, or none, about each axis.
  btQuaternion Square() {
    const auto quarter = [this](btVector3 axis) {
      return btQuaternion(axis, static_cast<float>(static_cast<int>(Uniform(0, 4))) * 1.5707964f);
    };
    return quarter({1, 0, 0}) * quarter({0, 1, 0}) * quarter({0, 0, 1});
  }

  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto shape = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *shape;
    shapes_.push_back(std::move(shape));
    return made;
  }

  // A box's corners and some points on its faces, as a vehicle's hull is: flat at its extremes.
  btCollisionShape& Hull() {
    auto& hull = Make<btConvexHullShape>();
    const btVector3 half(Uniform(0.4f, 2.5f), Uniform(0.3f, 1.2f), Uniform(0.5f, 3));
    for (int i = 0; i < 8; ++i) {
      hull.addPoint(half * btVector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 0.7f : -1), false);
    }
    for (int i = 0; i < 6; ++i) {
      hull.addPoint(half * btVector3(Uniform(-1, 1), 1, Uniform(-1, 1)) * btVector3(0.8f, 1.3f, 0.8f), false);
    }
    hull.setMargin(0.02f);
    hull.recalcLocalAabb();
    return hull;
  }

  btCollisionShape& Single() {
    const float kind = Uniform(0, 1);
    if (kind < 0.4f) return Hull();
    if (kind < 0.7f) return Make<btBoxShape>(btVector3(Uniform(0.2f, 3), Uniform(0.2f, 2), Uniform(0.2f, 3)));
    if (kind < 0.9f) return Make<btCapsuleShape>(Uniform(0.2f, 0.4f), Uniform(0.8f, 1.4f));
    return Make<btSphereShape>(Uniform(0.1f, 0.6f));
  }

  btCollisionShape& Any() { return Uniform(0, 1) < 0.7f ? Single() : Compound(); }

  btCollisionShape& Compound() {
    auto& compound = Make<btCompoundShape>(false);
    const int parts = Uniform(0, 1) < 0.5f ? 2 : 3;
    for (int i = 0; i < parts; ++i) {
      btCollisionShape& part = Uniform(0, 1) < 0.5f ? Hull() : Single();
      compound.addChildShape(btTransform(Turn(), btVector3(Uniform(-2, 2), Uniform(-1, 1), Uniform(-2, 2))), &part);
    }
    return compound;
  }

  void Add(btCollisionShape& shape, const btTransform& place, const btVector3& closing) {
    closing_.push_back(closing);
    auto& object = *objects_.emplace_back(std::make_unique<btCollisionObject>());
    object.setCollisionShape(&shape);
    object.setWorldTransform(place);
    object.setUserIndex(static_cast<int>(objects_.size()));
    world_->addCollisionObject(&object);
  }

  btDefaultCollisionConfiguration configuration_{ConvexPairs::Settings()};
  ConvexPairs pairs_;
  CompoundPairs compounds_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<btVector3> closing_;  // each object's move a step
  bool resting_ = false;
  std::size_t steps_ = 0;
  std::unique_ptr<btCollisionWorld> world_ =
      std::make_unique<btCollisionWorld>(&dispatcher_, &broadphase_, &configuration_);
  std::mt19937 chance_;
};

// Every manifold found as expected, and in the same order.
void Compare(const Manifolds& found, const Manifolds& expected, int step) {
  ASSERT_EQ(found.size(), expected.size()) << "step " << step;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(found[i], expected[i]) << "step " << step << ", manifold " << i;
  }
}

int Points(const Manifolds& manifolds) {
  int points = 0;
  for (const auto& manifold : manifolds) points += static_cast<int>(manifold[3]);
  return points;
}

// Over many seeded pairs and several steps, the pairs spared GJK keep every manifold and point as Bullet's own
// algorithm leaves them; a bound shortened by a centimetre loses or changes contacts.
TEST(ConvexPairs, KeepBulletsContactsToTheBit) {
  constexpr int kPairs = 500;
  constexpr int kSteps = 8;
  Bed bullets(std::nullopt);
  Bed ours(0.0f);
  Bed short_of_it(-0.01f);
  bullets.Fill(77, kPairs);
  ours.Fill(77, kPairs);
  short_of_it.Fill(77, kPairs);
  int points = 0;
  int changed = 0;
  for (int step = 0; step < kSteps; ++step) {
    const Manifolds expected = bullets.Step();
    const Manifolds found = ours.Step();
    const Manifolds shortened = short_of_it.Step();
    ASSERT_NO_FATAL_FAILURE(Compare(found, expected, step));
    points += Points(expected);
    for (std::size_t i = 0; i < std::max(shortened.size(), expected.size()); ++i) {
      changed += i >= shortened.size() || i >= expected.size() || shortened[i] != expected[i];
    }
  }
  EXPECT_GT(points, 1000);
  EXPECT_GT(changed, 50);
}

// Pairs that lie still for a step or two are given again the point GJK found for them, as Bullet's own finds it again.
TEST(ConvexPairs, KeepBulletsContactsOfPairsAtRest) {
  constexpr int kPairs = 500;
  constexpr int kSteps = 12;
  Bed bullets(std::nullopt);
  Bed ours(0.0f, true);
  bullets.Fill(78, kPairs);
  ours.Fill(78, kPairs);
  bullets.Rest();
  ours.Rest();
  int points = 0;
  for (int step = 0; step < kSteps; ++step) {
    const Manifolds expected = bullets.Step();
    ASSERT_NO_FATAL_FAILURE(Compare(ours.Step(), expected, step));
    points += Points(expected);
  }
  EXPECT_GT(points, 1000);
}

// Compounds walked in one pass keep every manifold, its points and its place in the dispatcher's list as Bullet's walk
// leaves them, while their parts come to meet and leave off meeting, and manifolds are made and released.
TEST(CompoundPairs, KeepBulletsContactsToTheBit) {
  constexpr int kPairs = 300;
  constexpr int kSteps = 40;
  Bed bullets(0.0f);
  Bed ours(0.0f, true);
  bullets.FillCompounds(91, kPairs);
  ours.FillCompounds(91, kPairs);
  int points = 0;
  int made = 0;
  int released = 0;
  std::size_t before = 0;
  for (int step = 0; step < kSteps; ++step) {
    const Manifolds expected = bullets.Step();
    const Manifolds found = ours.Step();
    ASSERT_NO_FATAL_FAILURE(Compare(found, expected, step));
    points += Points(expected);
    made += expected.size() > before;
    released += expected.size() < before;
    before = expected.size();
  }
  EXPECT_GT(points, 1000);
  EXPECT_GT(made, 5);
  EXPECT_GT(released, 5);
}

}  // namespace
}  // namespace motti
