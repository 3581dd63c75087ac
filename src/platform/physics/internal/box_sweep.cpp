#include "platform/physics/internal/box_sweep.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace motti {
namespace {

// Whether two corners are the same to the bit, their fourth lanes too, for what the handle holds is stored whole.
bool SameBits(const btVector3& a, const btVector3& b) {
  using Lanes = std::array<std::uint64_t, 2>;
  const auto x = std::bit_cast<Lanes>(a);
  const auto y = std::bit_cast<Lanes>(b);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

#if defined(__SSE2__)
// What a shape's box is made of, as Bullet's shapes make it, in lanes: a half size turned by the absolute basis, about
// the origin or about a centre carried by the pose; a sphere's half size does not turn. Shapes of other kinds are
// asked. Each lane works one element of Bullet's vectors by the operations its scalar code gives it, in the same
// order (a product's two sides commute, to the bit); the fourth lanes are whatever they come to, and left out.
struct Reach {
  enum class Kind : std::uint8_t { kAsked, kAboutOrigin, kAboutCentre, kUnturned };
  Kind Of = Kind::kAsked;
  __m128 Half = _mm_setzero_ps();
  __m128 Centre = _mm_setzero_ps();
};

// A compound keeps the box around its parts to itself; a pointer to the member, named through a class of its own
// kind, reads it.
struct CompoundBox : btCompoundShape {
  static void Of(const btCompoundShape& shape, __m128& low, __m128& high) {
    constexpr btVector3 btCompoundShape::*kLow = &CompoundBox::m_localAabbMin;
    constexpr btVector3 btCompoundShape::*kHigh = &CompoundBox::m_localAabbMax;
    low = _mm_loadu_ps((shape.*kLow).m_floats);
    high = _mm_loadu_ps((shape.*kHigh).m_floats);
  }
};

[[gnu::always_inline]] inline Reach ReachOf(const btCollisionShape& shape) {
  using enum Reach::Kind;
  switch (shape.getShapeType()) {
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btScalar radius = capsule.getRadius();
      alignas(16) btScalar half[4] = {radius, radius, radius, 0};
      half[capsule.getUpAxis()] = radius + capsule.getHalfHeight();
      return {kAboutOrigin, _mm_load_ps(half)};
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      return {kAboutOrigin,
              _mm_add_ps(_mm_loadu_ps(box.getHalfExtentsWithoutMargin().m_floats), _mm_set1_ps(box.getMargin()))};
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return {kUnturned, _mm_set1_ps(shape.getMargin())};
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      Reach reach{kAboutCentre, _mm_setzero_ps(), _mm_setzero_ps()};
      if (compound.getNumChildShapes() > 0) {
        __m128 low;
        __m128 high;
        CompoundBox::Of(compound, low, high);
        const __m128 half = _mm_set1_ps(0.5f);
        reach.Half = _mm_mul_ps(_mm_sub_ps(high, low), half);
        reach.Centre = _mm_mul_ps(_mm_add_ps(high, low), half);
      }
      reach.Half = _mm_add_ps(reach.Half, _mm_set1_ps(compound.getMargin()));
      return reach;
    }
    default:
      return Reach{};
  }
}

// The box of a shape whose reach is known, where the pose puts it, grown by the contact threshold.
[[gnu::always_inline]] inline void Grow(const Reach& reach, const btTransform& pose, __m128 threshold, __m128& low,
                                        __m128& high) {
  const __m128 origin = _mm_loadu_ps(pose.getOrigin().m_floats);
  __m128 turned = reach.Half;
  __m128 centre = origin;
  if (reach.Of != Reach::Kind::kUnturned) {
    // The basis's columns: lane i of column j is row i's element j.
    const btMatrix3x3& basis = pose.getBasis();
    __m128 column0 = _mm_loadu_ps(basis[0].m_floats);
    __m128 column1 = _mm_loadu_ps(basis[1].m_floats);
    __m128 column2 = _mm_loadu_ps(basis[2].m_floats);
    __m128 unused = _mm_setzero_ps();
    _MM_TRANSPOSE4_PS(column0, column1, column2, unused);
    const auto element = [](__m128 lanes, int i) {
      return i == 0   ? _mm_shuffle_ps(lanes, lanes, 0x00)
             : i == 1 ? _mm_shuffle_ps(lanes, lanes, 0x55)
                      : _mm_shuffle_ps(lanes, lanes, 0xaa);
    };
    const __m128 sign = _mm_set1_ps(-0.0f);
    // Row i of the absolute basis dotted with the half size: (h0 |b_i0| + h1 |b_i1|) + h2 |b_i2|.
    turned = _mm_add_ps(_mm_add_ps(_mm_mul_ps(element(reach.Half, 0), _mm_andnot_ps(sign, column0)),
                                   _mm_mul_ps(element(reach.Half, 1), _mm_andnot_ps(sign, column1))),
                        _mm_mul_ps(element(reach.Half, 2), _mm_andnot_ps(sign, column2)));
    if (reach.Of == Reach::Kind::kAboutCentre) {
      const __m128 offset = _mm_add_ps(
          _mm_add_ps(_mm_mul_ps(element(reach.Centre, 0), column0), _mm_mul_ps(element(reach.Centre, 1), column1)),
          _mm_mul_ps(element(reach.Centre, 2), column2));
      centre = _mm_add_ps(offset, origin);
    }
  }
  low = _mm_sub_ps(_mm_sub_ps(centre, turned), threshold);
  high = _mm_add_ps(_mm_add_ps(centre, turned), threshold);
}
#endif

}  // namespace

// As Bullet's world's `updateSingleAabb`, up to its handing the box to the broadphase. Processors without the lanes
// ask every shape.
bool FormBox(const btCollisionObject& form, bool swept, btVector3& low, btVector3& high) {
  const btCollisionShape& shape = *form.getCollisionShape();
  const btTransform& here = form.getWorldTransform();
  const btScalar threshold = gContactBreakingThreshold;
#if defined(__SSE2__)
  if (const Reach reach = ReachOf(shape); reach.Of != Reach::Kind::kAsked) {
    const __m128 grown = _mm_set1_ps(threshold);
    __m128 low_here;
    __m128 high_here;
    Grow(reach, here, grown, low_here, high_here);
    if (swept) {
      // Bullet's `setMin` keeps its own side unless the other is below it (a side that is not a number being below
      // nothing), as the lanes' least keeps its second; and so for the most.
      __m128 low_there;
      __m128 high_there;
      Grow(reach, form.getInterpolationWorldTransform(), grown, low_there, high_there);
      low_here = _mm_min_ps(low_there, low_here);
      high_here = _mm_max_ps(high_there, high_here);
    }
    const __m128 three = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    _mm_storeu_ps(low.m_floats, _mm_and_ps(low_here, three));
    _mm_storeu_ps(high.m_floats, _mm_and_ps(high_here, three));
    return form.isStaticObject() || (high - low).length2() < btScalar(1e12);
  }
#endif
  const btVector3 grown(threshold, threshold, threshold);
  shape.getAabb(here, low, high);
  low -= grown;
  high += grown;
  if (swept) {
    btVector3 low_there;
    btVector3 high_there;
    shape.getAabb(form.getInterpolationWorldTransform(), low_there, high_there);
    low_there -= grown;
    high_there += grown;
    low.setMin(low_there);
    high.setMax(high_there);
  }
  return form.isStaticObject() || (high - low).length2() < btScalar(1e12);
}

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
// Otherwise as Bullet's: each axis's two edges take their new places, and are sorted from there, growing before
// shrinking.
void BoxSweep::setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                       btDispatcher* dispatcher) {
  Handle& handle = *static_cast<Handle*>(proxy);
  const auto id = static_cast<unsigned>(handle.m_uniqueId);
  if (boxed_[id] && SameBits(handle.m_aabbMin, low) && SameBits(handle.m_aabbMax, high)) return;
  boxed_[id] = 1;
  handle.m_aabbMin = low;
  handle.m_aabbMax = high;
  unsigned lows[3];
  unsigned highs[3];
  Quantize(low, high, lows, highs);
  for (int axis = 0; axis < 3; ++axis) {
    Edge* const edges = m_pEdges[axis];
    const unsigned low_at = handle.m_minEdges[axis];
    const unsigned high_at = handle.m_maxEdges[axis];
    const int low_by = static_cast<int>(lows[axis]) - static_cast<int>(edges[low_at].m_pos);
    const int high_by = static_cast<int>(highs[axis]) - static_cast<int>(edges[high_at].m_pos);
    edges[low_at].m_pos = lows[axis];
    edges[high_at].m_pos = highs[axis];
    // Each sort is called only where its first step would pass the edge beside, as its loop asks first: most moves
    // pass none.
    if (low_by < 0 && edges[low_at].m_pos < edges[low_at - 1].m_pos) sortMinDown(axis, low_at, dispatcher, true);
    if (high_by > 0 && edges[high_at + 1].m_handle && edges[high_at].m_pos >= edges[high_at + 1].m_pos) {
      sortMaxUp(axis, high_at, dispatcher, true);
    }
    if (low_by > 0 && edges[low_at + 1].m_handle && edges[low_at].m_pos >= edges[low_at + 1].m_pos) {
      sortMinUp(axis, low_at, dispatcher, true);
    }
    if (high_by < 0 && edges[high_at].m_pos < edges[high_at - 1].m_pos) sortMaxDown(axis, high_at, dispatcher, true);
  }
}

// As Bullet's: its pairs are forgotten, and then along each axis its high edge, set to the sentinel, is swapped up past
// every edge above it, and its low edge after it, each edge passed falling a place for each, and the end's sentinel is
// written below the two. The edges between its own fall one place, those above both two, and its handle is left with
// the places Bullet's swaps leave it before it is freed.
void BoxSweep::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (m_raycastAccelerator) return bt32BitAxisSweep3::destroyProxy(proxy, dispatcher);
  Handle& handle = *static_cast<Handle*>(proxy);
  const auto id = static_cast<unsigned>(handle.m_uniqueId);
  if (!m_pairCache->hasDeferredRemoval()) m_pairCache->removeOverlappingPairsContainingProxy(&handle, dispatcher);
  const unsigned limit = m_numHandles * 2;
  for (int axis = 0; axis < 3; ++axis) m_pHandles[0].m_maxEdges[axis] -= 2;
  for (int axis = 0; axis < 3; ++axis) {
    Edge* const edges = m_pEdges[axis];
    const unsigned low = handle.m_minEdges[axis];
    const unsigned high = handle.m_maxEdges[axis];
    const auto lower = [this, axis, edges](unsigned from, unsigned to, unsigned by) {
      for (unsigned at = from; at < to; ++at) {
        const Edge edge = edges[at];
        Handle& other = *getHandle(edge.m_handle);
        (edge.IsMax() ? other.m_maxEdges : other.m_minEdges)[axis] -= by;
        edges[at - by] = edge;
      }
    };
    lower(low + 1, high, 1);
    lower(high + 1, limit + 1, 2);
    edges[limit - 1].m_pos = m_handleSentinel;
    edges[limit - 1].m_handle = 0;
    edges[limit].m_pos = m_handleSentinel;
    edges[limit].m_handle = id;
    handle.m_minEdges[axis] = limit;
    handle.m_maxEdges[axis] = limit - 1;
  }
  freeHandle(id);
}

// As Bullet's: from the world's low corner, in steps of the quantum, an edge at or below the world's edge is 0 and one
// at or beyond the sentinel is the sentinel's, and of the rest the whole steps are taken, their last bit the corner's
// side. A side that is not a number comes to 0, as Bullet's conversion through 64 bits gives it. Both corners at once.
inline void BoxSweep::Quantize(const btVector3& low, const btVector3& high, unsigned (&lows)[3],
                               unsigned (&highs)[3]) const {
#if defined(__SSE2__)
  const __m128 world = _mm_loadu_ps(m_worldAabbMin.m_floats);
  const __m128 quantum = _mm_loadu_ps(m_quantize.m_floats);
  const __m128 sentinel = _mm_set1_ps(static_cast<float>(m_handleSentinel));
  const __m128i sentinels = _mm_set1_epi32(static_cast<int>(m_handleSentinel));
  const __m128i mask = _mm_set1_epi32(static_cast<int>(m_bpHandleMask));
  const auto edges = [&](const btVector3& corner, int side, unsigned(&out)[3]) {
    const __m128 steps = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(corner.m_floats), world), quantum);
    const __m128i whole = _mm_and_si128(_mm_cvttps_epi32(steps), _mm_castps_si128(_mm_cmpord_ps(steps, steps)));
    const __m128i beyond = _mm_castps_si128(_mm_cmpge_ps(steps, sentinel));
    __m128i edge = _mm_or_si128(_mm_andnot_si128(beyond, whole), _mm_and_si128(beyond, sentinels));
    edge = _mm_andnot_si128(_mm_castps_si128(_mm_cmple_ps(steps, _mm_setzero_ps())), _mm_and_si128(edge, mask));
    edge = _mm_or_si128(edge, _mm_set1_epi32(side));
    alignas(16) unsigned lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), edge);
    std::copy_n(lanes, 3, out);
  };
  edges(low, 0, lows);
  edges(high, 1, highs);
#else
  quantize(lows, low, 0);
  quantize(highs, high, 1);
#endif
}

// Sorting down, the new low edge passes every edge above its place, and the high edge those above its own. On the last
// axis the low edge meets, from the top down, each box whose high edge it passes and that overlaps it on the other two
// axes; then the high edge parts it, from the top down, from each such box whose low edge it passes. Every edge passed
// rises by one place for each new edge that passes it.
// An edge passed by new ones rises by as many places, and its handle is told.
inline void BoxSweep::Raise(int axis, Edge& edge, unsigned by) {
  Handle& other = *getHandle(edge.m_handle);
  (edge.IsMax() ? other.m_maxEdges : other.m_minEdges)[axis] += by;
  (&edge)[by] = edge;
}

void BoxSweep::SlideIn(int axis, Handle& handle, bool pairs, btDispatcher* dispatcher) {
  Edge* const edges = m_pEdges[axis];
  Edge* const end = edges + m_numHandles * 2 - 1;  // the new low edge, and the high one after it
  const Edge low = end[0];
  const Edge high = end[1];
  const auto below = [](unsigned pos, const Edge& edge) { return pos < edge.m_pos; };
  Edge* const low_at = std::upper_bound(edges + 1, end, low.m_pos, below);
  Edge* const high_at = std::upper_bound(low_at, end, high.m_pos, below);

  if (!pairs) {
    for (Edge* edge = end; edge-- != high_at;) Raise(axis, *edge, 2);
    for (Edge* edge = high_at; edge-- != low_at;) Raise(axis, *edge, 1);
  } else {
    // One walk from the top down: the low edge meets the boxes as it passes their high edges, and the boxes whose low
    // edges the high edge passes are noted, to be parted in that order once every meeting is made. What is weighed
    // lies along the other two axes, which the edges rising along this one leave as they are.
    const int axis1 = (1 << axis) & 3;
    const int axis2 = (1 << axis1) & 3;
    parted_.clear();
    for (Edge* edge = end; edge-- != low_at;) {
      Handle* other = getHandle(edge->m_handle);
      const bool above_high = edge >= high_at;
      if (edge->IsMax()) {
        if (testOverlap2D(&handle, other, axis1, axis2)) {
          m_pairCache->addOverlappingPair(&handle, other);
          if (m_userPairCallback) m_userPairCallback->addOverlappingPair(&handle, other);
        }
      } else if (above_high && testOverlap2D(&handle, other, axis1, axis2)) {
        parted_.push_back(other);
      }
      Raise(axis, *edge, above_high ? 2 : 1);
    }
    for (Handle* other : parted_) {
      m_pairCache->removeOverlappingPair(&handle, other, dispatcher);
      if (m_userPairCallback) m_userPairCallback->removeOverlappingPair(&handle, other, dispatcher);
    }
  }
  *low_at = low;
  high_at[1] = high;
  handle.m_minEdges[axis] = static_cast<unsigned>(low_at - edges);
  handle.m_maxEdges[axis] = static_cast<unsigned>(high_at - edges + 1);
}

}  // namespace motti
