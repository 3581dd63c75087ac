/*
 * Holds our box sweep and `FormBox` to exact agreement with Bullet, by giving both sides the same
 * seeded input and allowing no tolerance. The first test drives two broadphases through one series
 * of changes and compares their whole visible state after each. The second places collision forms,
 * asks `FormBox` for a box, lets Bullet's world work out its own, and compares the bytes. Both
 * tests also count how often the telling cases arose, so that a run which hardly met them fails.
 */
#include "platform/physics/internal/box_sweep.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace motti {
namespace {

using Handle = bt32BitAxisSweep3::Handle;

// Boxes made, moved, given their boxes again and removed on seeded input, in Bullet's broadphase and in ours: the
// same handles must hold the same edges, and the pairs must be the same and in the same order, after every change.
TEST(BoxSweep, KeepsTheEdgesAndPairsOfBulletsOwn) {
  const btVector3 world_low(-1000, -1000, -1000);
  const btVector3 world_high(1000, 1000, 1000);
  constexpr unsigned kMost = 600;
  // Bullet makes its own pair cache when given null, and `true` leaves out its ray cast
  // accelerator.
  bt32BitAxisSweep3 bullets(world_low, world_high, kMost, nullptr, true);
  BoxSweep ours(world_low, world_high, kMost);

  std::uint32_t seed = 2024;
  const auto chance = [&seed] {
    // The product wraps at 32 bits, and the top 24 fit a float exactly, so the result is at least
    // 0 and below 1. From 2024 the first step gives 87935527, whose top bits are 343498, or about
    // 0.0205. Staying below 1 is what keeps the indices drawn from it in range.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  // On a coarse grid, so that edges often tie and boxes often touch; now and then reaching to the world's edge or
  // beyond it, or from a low side that is not a number, where the quantizing clamps.
  const auto box = [&](btVector3& low, btVector3& high) {
    // Cutting to a whole number and halving gives steps of 0.5: a span of 160 at a chance of 0.3
    // becomes 48, then 24.
    const auto at = [&](float span) { return static_cast<float>(static_cast<int>(span * chance())) * 0.5f; };
    low = btVector3(at(160), at(40), at(160));
    high = low + btVector3(0.5f + at(24), 0.5f + at(8), 0.5f + at(24));
    if (chance() < 0.1f) {
      // Just one side of one axis is replaced, and these values lie beyond the grid's own 0 to
      // 91.5, so low stays under high except where it is not a number.
      constexpr float kLow[] = {-1000, -1500, -999.99f, std::numeric_limits<float>::quiet_NaN()};
      constexpr float kHigh[] = {1000, 2500, 999.99f, 1e30f};
      const auto axis = static_cast<int>(3 * chance());
      const auto which = static_cast<int>(4 * chance());
      if (chance() < 0.5f) {
        low[axis] = kLow[which];
      } else {
        high[axis] = kHigh[which];
      }
    }
  };

  // Two proxies for one box, each owned by its broadphase. They are made, moved and destroyed
  // together, or the comparison would mean nothing.
  struct Made {
    btBroadphaseProxy* Bullets;
    btBroadphaseProxy* Ours;
  };
  std::vector<Made> made;
  // A failed assertion here leaves only the lambda, so the loop must ask for a fatal failure
  // itself before it goes on.
  const auto same = [&](int step) {
    const btBroadphasePairArray& a = bullets.getOverlappingPairCache()->getOverlappingPairArray();
    const btBroadphasePairArray& b = ours.getOverlappingPairCache()->getOverlappingPairArray();
    ASSERT_EQ(a.size(), b.size()) << step;
    for (int i = 0; i < a.size(); ++i) {
      // The two sides have separate proxy objects, so pairs are matched by id and not by address.
      ASSERT_EQ(a[i].m_pProxy0->m_uniqueId, b[i].m_pProxy0->m_uniqueId) << step << " pair " << i;
      ASSERT_EQ(a[i].m_pProxy1->m_uniqueId, b[i].m_pProxy1->m_uniqueId) << step << " pair " << i;
    }
    for (const Made& m : made) {
      const auto& x = *static_cast<const Handle*>(m.Bullets);
      // This cast relies on `BoxSweep` making handles of Bullet's own type.
      const auto& y = *static_cast<const Handle*>(m.Ours);
      ASSERT_EQ(x.m_uniqueId, y.m_uniqueId) << step;
      for (int axis = 0; axis < 3; ++axis) {
        ASSERT_EQ(x.m_minEdges[axis], y.m_minEdges[axis]) << step << " axis " << axis;
        ASSERT_EQ(x.m_maxEdges[axis], y.m_maxEdges[axis]) << step << " axis " << axis;
      }
      // The edges' quantized places, read back.
      btVector3 x_low;
      btVector3 x_high;
      btVector3 y_low;
      btVector3 y_high;
      // Edge indices give only the order along an axis. Two sweeps could agree on that and still
      // have put the edges at different places, so the places are compared as well.
      bullets.unQuantize(m.Bullets, x_low, x_high);
      ours.unQuantize(m.Ours, y_low, y_high);
      for (int axis = 0; axis < 3; ++axis) {
        ASSERT_EQ(x_low[axis], y_low[axis]) << step << " axis " << axis;
        ASSERT_EQ(x_high[axis], y_high[axis]) << step << " axis " << axis;
      }
    }
  };

  int pairs_seen = 0;
  for (int step = 0; step < 3000; ++step) {
    const float roll = chance();
    btVector3 low;
    btVector3 high;
    // The first 40 steps only add. After that about 35 in 100 add, 15 remove and 50 move; at the
    // cap a roll that would have added removes instead.
    if (made.size() < 40 || (roll < 0.35f && made.size() < kMost)) {
      box(low, high);
      // Group 1 with mask -1 lets each box pair with each other one, so the pairs depend on the
      // boxes alone.
      made.push_back({bullets.createProxy(low, high, 0, nullptr, 1, -1, nullptr),
                      ours.createProxy(low, high, 0, nullptr, 1, -1, nullptr)});
    } else if (roll < 0.5f) {
      const auto at = static_cast<std::size_t>(chance() * static_cast<float>(made.size()));
      bullets.destroyProxy(made[at].Bullets, nullptr);
      ours.destroyProxy(made[at].Ours, nullptr);
      // Freed handles are used again by later boxes, so both sides must also hand them out in the
      // same order for the ids to keep matching.
      made.erase(made.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      const Made& moved = made[static_cast<std::size_t>(chance() * static_cast<float>(made.size()))];
      if (roll < 0.7f) {
        low = moved.Bullets->m_aabbMin;  // as it was, or, fresh from its making, as its handle's last owner left it
        high = moved.Bullets->m_aabbMax;
      } else if (roll < 0.85f) {
        const btVector3 nudge(chance() - 0.5f, chance() - 0.5f, chance() - 0.5f);
        // Both sides are moved from the box in Bullet's proxy, so they get equal input whatever
        // ours has stored.
        low = moved.Bullets->m_aabbMin + nudge;
        high = moved.Bullets->m_aabbMax + nudge;
      } else {
        box(low, high);
      }
      bullets.setAabb(moved.Bullets, low, high, nullptr);
      ours.setAabb(moved.Ours, low, high, nullptr);
    }
    same(step);
    if (testing::Test::HasFatalFailure()) return;
    pairs_seen += bullets.getOverlappingPairCache()->getNumOverlappingPairs() > 0;
  }
  EXPECT_GT(pairs_seen, 2000);
}

// Bodies and fixtures of every shape the game gives the solver, and a compound of none, placed and foretold on seeded
// input (turned or keeping their turn, at zeros of either sign, far out, kinematic), boxed by Bullet's world and by
// `FormBox`: the same boxes to the bit, every lane, and the same refusal where Bullet's world switches a form off.
TEST(BoxSweep, FormsGetTheBoxesOfBulletsWorld) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  bt32BitAxisSweep3 broadphase(btVector3(-1e6f, -1e6f, -1e6f), btVector3(1e6f, 1e6f, 1e6f), 200, nullptr, true);
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);

  // Forms and compounds keep bare pointers to shapes, so this vector is declared before the forms
  // and outlives them. The compound below picks its children by index, the capsule at 0 and the
  // box at 3, so the order of these lines counts.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  shapes.push_back(std::make_unique<btCapsuleShape>(0.3f, 1.2f));
  shapes.push_back(std::make_unique<btCapsuleShapeX>(0.25f, 0.7f));
  shapes.push_back(std::make_unique<btCapsuleShapeZ>(0.4f, 2.1f));
  shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.5f, 0.4f, 3.25f)));
  shapes.push_back(std::make_unique<btSphereShape>(0.07f));
  auto hull = std::make_unique<btConvexHullShape>();
  for (const btVector3& point :
       {btVector3(-1, 0, -2), btVector3(1.5f, 0.2f, -2), btVector3(0, 1.1f, 2.5f), btVector3(0.3f, -0.6f, 1)}) {
    hull->addPoint(point, false);
  }
  hull->setMargin(0.02f);
  // The points were added with their box left unreckoned, and the margin is part of that box, so
  // this has to follow both.
  hull->recalcLocalAabb();
  btCollisionShape& hull_shape = *shapes.emplace_back(std::move(hull));
  auto compound = std::make_unique<btCompoundShape>(false);
  // The four numbers have a squared length of 0.95, so they must be normalized to be a pure turn.
  compound->addChildShape(btTransform(btQuaternion(0.2f, 0.1f, 0.9f, 0.3f).normalized(), btVector3(0.5f, 1, -3)),
                          shapes[3].get());
  compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(-0.25f, 0.5f, 2)), shapes[0].get());
  compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 2, 0)), &hull_shape);
  shapes.push_back(std::move(compound));
  shapes.push_back(std::make_unique<btCompoundShape>(false));

  std::vector<std::unique_ptr<btCollisionObject>> forms;
  for (const auto& shape : shapes) {
    // Each shape goes to a moving body and to a plain object, since only the former has its box
    // stretched to the foretold place.
    forms.push_back(std::make_unique<btRigidBody>(1, nullptr, shape.get(), btVector3(1, 1, 1)));
    forms.push_back(std::make_unique<btCollisionObject>());
    forms.back()->setCollisionShape(shape.get());
  }
  auto kinematic = std::make_unique<btRigidBody>(1, nullptr, shapes[0].get(), btVector3(1, 1, 1));
  // A kinematic body is a rigid body too, yet is not swept, so the type alone cannot decide.
  kinematic->setCollisionFlags(kinematic->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  forms.push_back(std::move(kinematic));
  for (const auto& form : forms) world.addCollisionObject(form.get());

  std::uint32_t seed = 77;
  const auto chance = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const auto place = [&] {
    const float roll = chance();
    btVector3 origin(400 * chance() - 200, 40 * chance() - 5, 400 * chance() - 200);
    if (roll < 0.1f) origin = btVector3(-0.0f, 0.0f, -0.0f);
    if (roll > 0.97f) origin[static_cast<int>(3 * chance())] = 1.5e6f;  // foretold elsewhere, its box spans too far
    if (roll > 0.995f) origin[static_cast<int>(3 * chance())] = std::numeric_limits<float>::quiet_NaN();
    btTransform place(btQuaternion::getIdentity(), origin);
    if (chance() < 0.7f) {
      place.setRotation(btQuaternion(chance() - 0.5f, chance() - 0.5f, chance() - 0.5f, chance() - 0.5f).normalized());
    } else if (chance() < 0.5f) {
      // The identity again, but with zeros of mixed sign, which can come through sums and products
      // differently and show up in a comparison of bits.
      place.getBasis().setValue(1, -0.0f, 0, 0.0f, 1, -0.0f, -0.0f, 0, 1);
    }
    return place;
  };
  // Unlike `==`, comparing bytes tells 0.0 from -0.0 and lets a value that is not a number match
  // its equal.
  const auto same_bits = [](const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };

  int refused = 0;
  int kept_turn = 0;
  for (int step = 0; step < 20000; ++step) {
    btCollisionObject& form = *forms[static_cast<std::size_t>(chance() * static_cast<float>(forms.size()))];
    form.setWorldTransform(place());
    btTransform foretold = chance() < 0.5f ? place() : form.getWorldTransform();
    if (chance() < 0.5f) {
      foretold.setBasis(form.getWorldTransform().getBasis());
      foretold.getOrigin() += btVector3(chance() - 0.5f, chance() - 0.5f, chance() - 0.5f);
      ++kept_turn;
    }
    form.setInterpolationWorldTransform(foretold);
    // Bullet's ordinary setter will not bring a form back from `DISABLE_SIMULATION`, so without
    // forcing it a form once refused would count as refused from then on.
    form.forceActivationState(ACTIVE_TAG);
    // The same condition by which Bullet's world decides to take in the foretold place; `FormBox`
    // is told the answer.
    const bool swept = world.getDispatchInfo().m_useContinuous &&
                       form.getInternalType() == btCollisionObject::CO_RIGID_BODY && !form.isStaticOrKinematicObject();
    btVector3 low;
    btVector3 high;
    const bool given = FormBox(form, swept, low, high);
    world.updateSingleAabb(&form);
    // Bullet refuses a form that is not static once its box's squared diagonal reaches 1e12. A
    // body near the origin and foretold at 1.5e6 comes to about 2.25e12. The proxy then keeps its
    // earlier box, so there is nothing to compare.
    if (form.getActivationState() == DISABLE_SIMULATION) {
      ASSERT_FALSE(given) << step;
      ++refused;
      continue;
    }
    ASSERT_TRUE(given) << step;
    ASSERT_TRUE(same_bits(low, form.getBroadphaseHandle()->m_aabbMin)) << step << " low";
    ASSERT_TRUE(same_bits(high, form.getBroadphaseHandle()->m_aabbMax)) << step << " high";
  }
  EXPECT_GT(refused, 20);
  EXPECT_GT(kept_turn, 5000);
  // The forms are destroyed before the world, whose destructor visits the objects still in it, so
  // they have to be taken out first.
  for (const auto& form : forms) world.removeCollisionObject(form.get());
}

}  // namespace
}  // namespace motti
