#include "platform/physics/internal/box_sweep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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
  bt32BitAxisSweep3 bullets(world_low, world_high, kMost, nullptr, true);
  BoxSweep ours(world_low, world_high, kMost);

  std::uint32_t seed = 2024;
  const auto chance = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  // On a coarse grid, so that edges often tie and boxes often touch; now and then reaching to the world's edge or
  // beyond it, or from a low side that is not a number, where the quantizing clamps.
  const auto box = [&](btVector3& low, btVector3& high) {
    const auto at = [&](float span) { return static_cast<float>(static_cast<int>(span * chance())) * 0.5f; };
    low = btVector3(at(160), at(40), at(160));
    high = low + btVector3(0.5f + at(24), 0.5f + at(8), 0.5f + at(24));
    if (chance() < 0.1f) {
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

  struct Made {
    btBroadphaseProxy* Bullets;
    btBroadphaseProxy* Ours;
  };
  std::vector<Made> made;
  const auto same = [&](int step) {
    const btBroadphasePairArray& a = bullets.getOverlappingPairCache()->getOverlappingPairArray();
    const btBroadphasePairArray& b = ours.getOverlappingPairCache()->getOverlappingPairArray();
    ASSERT_EQ(a.size(), b.size()) << step;
    for (int i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].m_pProxy0->m_uniqueId, b[i].m_pProxy0->m_uniqueId) << step << " pair " << i;
      ASSERT_EQ(a[i].m_pProxy1->m_uniqueId, b[i].m_pProxy1->m_uniqueId) << step << " pair " << i;
    }
    for (const Made& m : made) {
      const auto& x = *static_cast<const Handle*>(m.Bullets);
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
    if (made.size() < 40 || (roll < 0.35f && made.size() < kMost)) {
      box(low, high);
      made.push_back({bullets.createProxy(low, high, 0, nullptr, 1, -1, nullptr),
                      ours.createProxy(low, high, 0, nullptr, 1, -1, nullptr)});
    } else if (roll < 0.5f) {
      const auto at = static_cast<std::size_t>(chance() * static_cast<float>(made.size()));
      bullets.destroyProxy(made[at].Bullets, nullptr);
      ours.destroyProxy(made[at].Ours, nullptr);
      made.erase(made.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      const Made& moved = made[static_cast<std::size_t>(chance() * static_cast<float>(made.size()))];
      if (roll < 0.7f) {
        low = moved.Bullets->m_aabbMin;  // as it was, or, fresh from its making, as its handle's last owner left it
        high = moved.Bullets->m_aabbMax;
      } else if (roll < 0.85f) {
        const btVector3 nudge(chance() - 0.5f, chance() - 0.5f, chance() - 0.5f);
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

}  // namespace
}  // namespace motti
