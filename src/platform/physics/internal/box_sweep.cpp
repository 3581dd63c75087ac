#include "platform/physics/internal/box_sweep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace motti {
namespace {

// Whether two corners are the same to the bit, their fourth lanes too, for what the handle holds is stored whole.
bool SameBits(const btVector3& a, const btVector3& b) {
  using Lanes = std::array<std::uint64_t, 2>;
  const auto x = std::bit_cast<Lanes>(a);
  const auto y = std::bit_cast<Lanes>(b);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

}  // namespace

// Without the tree that Bullet may keep beside the edges for rays: ours are cast through the collider index.
BoxSweep::BoxSweep(const btVector3& world_low, const btVector3& world_high, unsigned most_boxes)
    : bt32BitAxisSweep3(world_low, world_high, most_boxes, nullptr, true), boxed_(m_maxHandles) {}

// As Bullet makes a handle, its edges appended along every axis and then sorted into place, axis by axis.
btBroadphaseProxy* BoxSweep::createProxy(const btVector3& low, const btVector3& high, int /*shape_type*/, void* owner,
                                         int group, int mask, btDispatcher* dispatcher) {
  unsigned low_edges[3];
  unsigned high_edges[3];
  quantize(low_edges, low, 0);
  quantize(high_edges, high, 1);
  const unsigned id = allocHandle();
  Handle& handle = *getHandle(id);
  handle.m_uniqueId = static_cast<int>(id);
  handle.m_clientObject = owner;
  handle.m_collisionFilterGroup = group;
  handle.m_collisionFilterMask = mask;
  boxed_[id] = 0;

  const unsigned limit = m_numHandles * 2;
  for (int axis = 0; axis < 3; ++axis) {
    Edge* edges = m_pEdges[axis];
    m_pHandles[0].m_maxEdges[axis] += 2;
    edges[limit + 1] = edges[limit - 1];
    edges[limit - 1].m_pos = low_edges[axis];
    edges[limit - 1].m_handle = id;
    edges[limit].m_pos = high_edges[axis];
    edges[limit].m_handle = id;
    handle.m_minEdges[axis] = limit - 1;
    handle.m_maxEdges[axis] = limit;
  }
  for (int axis = 0; axis < 3; ++axis) SlideIn(axis, handle, axis == 2, dispatcher);
  return &handle;
}

// Where the handle was last given this very box, its edges stand for it already, and Bullet would move none of them.
void BoxSweep::setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                       btDispatcher* dispatcher) {
  const auto id = static_cast<std::size_t>(proxy->m_uniqueId);
  if (boxed_[id] && SameBits(proxy->m_aabbMin, low) && SameBits(proxy->m_aabbMax, high)) return;
  boxed_[id] = 1;
  bt32BitAxisSweep3::setAabb(proxy, low, high, dispatcher);
}

// Sorting down, the new low edge passes every edge above its place, and the high edge those above its own. On the last
// axis the low edge meets, from the top down, each box whose high edge it passes and that overlaps it on the other two
// axes; then the high edge parts it, from the top down, from each such box whose low edge it passes. Every edge passed
// rises by one place for each new edge that passes it.
void BoxSweep::SlideIn(int axis, Handle& handle, bool pairs, btDispatcher* dispatcher) {
  Edge* const edges = m_pEdges[axis];
  Edge* const end = edges + m_numHandles * 2 - 1;  // the new low edge, and the high one after it
  const Edge low = end[0];
  const Edge high = end[1];
  const auto below = [](unsigned pos, const Edge& edge) { return pos < edge.m_pos; };
  Edge* const low_at = std::upper_bound(edges + 1, end, low.m_pos, below);
  Edge* const high_at = std::upper_bound(low_at, end, high.m_pos, below);

  if (pairs) {
    const int axis1 = (1 << axis) & 3;
    const int axis2 = (1 << axis1) & 3;
    for (Edge* edge = end; edge-- != low_at;) {
      Handle* other = getHandle(edge->m_handle);
      if (!edge->IsMax() || !testOverlap2D(&handle, other, axis1, axis2)) continue;
      m_pairCache->addOverlappingPair(&handle, other);
      if (m_userPairCallback) m_userPairCallback->addOverlappingPair(&handle, other);
    }
    for (Edge* edge = end; edge-- != high_at;) {
      Handle* other = getHandle(edge->m_handle);
      if (edge->IsMax() || !testOverlap2D(&handle, other, axis1, axis2)) continue;
      m_pairCache->removeOverlappingPair(&handle, other, dispatcher);
      if (m_userPairCallback) m_userPairCallback->removeOverlappingPair(&handle, other, dispatcher);
    }
  }

  const auto raise = [this, axis](Edge* from, Edge* to, unsigned by) {
    for (Edge* edge = to; edge-- != from;) {
      Handle& other = *getHandle(edge->m_handle);
      (edge->IsMax() ? other.m_maxEdges : other.m_minEdges)[axis] += by;
      edge[by] = *edge;
    }
  };
  raise(high_at, end, 2);
  raise(low_at, high_at, 1);
  *low_at = low;
  high_at[1] = high;
  handle.m_minEdges[axis] = static_cast<unsigned>(low_at - edges);
  handle.m_maxEdges[axis] = static_cast<unsigned>(high_at - edges + 1);
}

}  // namespace motti
