#include "platform/physics/internal/collider_index.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/physics/internal/tree_update.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace motti {
namespace {

constexpr float kLeafMargin = 1;       // metres that a collider may move before the tree has to change
constexpr float kWatchedMove = 0.01f;  // metres
constexpr int kRoundsBetweenRebuilds = 250;
constexpr float kWideReach = 90;               // metres from the centre, beyond which colliders share their walks
constexpr std::uint32_t kHoldsAll = 1u << 31;  // marks a walker whose box holds the node, and so all below it
constexpr std::size_t kFewLeavers = 8;         // switched off in one round, forgotten one by one
// The walks and the forgetting of leavers are shared out among the helpers only where there is enough of them to pay
// for the helpers and for their chance of being kept waiting for a core, in the detectors' pulses: this many wide
// colliders, whose walk is cut into its subtrees this deep, and with them this many small ones, in pieces of as many;
// this many partners of leavers forgotten together, in pieces of as many.
constexpr std::size_t kFewWide = 32;
constexpr int kShareDepth = 5;
constexpr std::size_t kFewSmall = 256;
constexpr std::size_t kSmallPiece = 16;
constexpr std::size_t kFewPartners = 256;
constexpr std::size_t kPartnersAPiece = 64;
constexpr std::size_t kFetchedAhead = 8;  // finds taken in
constexpr std::size_t kSettledAhead = 4;  // colliders whose finds are taken in
// The partners that a run of freshly shown wide colliders in a pulse have found are given their entries by the helpers
// once there are this many; the wide colliders' finds are gathered this many colliders a piece.
constexpr std::size_t kFewFarSides = 1024;
constexpr std::size_t kGatheredAPiece = 4;
constexpr std::size_t kGatheredAhead = 32;  // of a share's finds for one walker, asked for before they are copied
constexpr std::size_t kPerLine = 64 / sizeof(ColliderState*);

btDbvtVolume BoundsOf(const ColliderState& collider) { return collider.Placed.Box(); }

// Searches from the back, where the short-lived overlaps are.
void Forget(std::vector<ColliderState*>& overlaps, const ColliderState* other) {
  *std::find(overlaps.rbegin(), overlaps.rend(), other) = overlaps.back();
  overlaps.pop_back();
}

// About as far as it reaches from its centre, without turning it.
bool IsWide(const ColliderState& collider) {
  const Solid& solid = collider.Placed;
  return solid.Radius + std::max({solid.HalfSize.x, solid.HalfSize.y, solid.HalfSize.z}) >= kWideReach;
}

// Whether the trigger's object would pay no heed to the other, nor the other's object to anything that comes or goes.
[[gnu::always_inline]] inline bool IgnoresUnheard(const ColliderState& trigger, const ColliderState& other) {
  if (trigger.HearsAll) return false;
  const Object& partner = *other.Of;
  return !partner.AnyOverrides(Hook::kEntered) && !partner.AnyOverrides(Hook::kLeft) &&
         std::ranges::find(trigger.Heard, partner.GetTag()) == trigger.Heard.end();
}

// Whether a passage would go unheard on both sides, and so need not be delivered: the lists keep the overlap all the
// same, for the order in which they hold their partners is the order in which the rules hear of their leaving. A tag
// changes only to one that is heard less, so that what is unheard now is still unheard when the passage is delivered.
// Written out where it is asked, for a pulse asks it of tens of thousands of partners.
[[gnu::always_inline]] inline bool Unheard(const ColliderState& a, const ColliderState& b) {
  if (a.HearsAll && b.HearsAll) return false;
  return IgnoresUnheard(a, b) || IgnoresUnheard(b, a);
}

// A collider's place among 2^bits, spread evenly whatever the addresses' lines.
std::size_t AddressSpread(const ColliderState* collider, int bits) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(collider) >> 6) * 0x9E3779B97F4A7C15ull >>
                                  (64 - bits));
}

// What a sphere's Contains weighs, without asking again whether it is one.
[[gnu::always_inline]] inline bool SphereHolds(const Solid& sphere, Vec3 point, float slack) {
  return DistanceSquared(point, sphere.Centre) <= Squared(sphere.Radius + slack);
}

// The general test, with its sphere's cases written out: most of what triggers weigh is a sphere against something
// whose centre is within it, and where either is a sphere, whether either holds the other's centre is the answer.
// Whether the first is one is told once by a walk that weighs it against many.
[[gnu::always_inline]] inline bool AreOverlapping(const Solid& p, bool p_round, const Solid& q) {
  const bool q_round = q.IsSphere();
  if (p_round && SphereHolds(p, q.Centre, q.Radius)) return true;
  if (q_round && SphereHolds(q, p.Centre, p.Radius)) return true;
  if (p_round) return !q_round && q.Contains(p.Centre, p.Radius);
  if (q_round) return p.Contains(q.Centre, q.Radius);
  return p.Overlaps(q);
}

bool AreOverlapping(const ColliderState& a, const ColliderState& b) {
  if (a.IsGround()) return b.Placed.Overlaps(*a.Ground);
  if (b.IsGround()) return a.Placed.Overlaps(*b.Ground);
  return AreOverlapping(a.Placed, a.Placed.IsSphere(), b.Placed);
}

#if defined(__SSE__)
// The lanes of `q` that the first three of the result take, the fourth the first's.
template <int kA, int kB, int kC>
[[gnu::always_inline]] inline __m128 Pick(__m128 q) {
  return _mm_shuffle_ps(q, q, _MM_SHUFFLE(kA, kC, kB, kA));
}

// glm's q * v in the first three lanes, each by the operations that glm gives its element, in the same order:
// v + (cross(q, v) * q.w + cross(q, cross(q, v))) * 2, where cross(a, b) is
// (a.y b.z - b.y a.z, a.z b.x - b.z a.x, a.x b.y - b.x a.y).
[[gnu::always_inline]] inline __m128 Turned(__m128 q, __m128 v) {
  const auto cross = [q](__m128 b) {
    return _mm_sub_ps(_mm_mul_ps(Pick<1, 2, 0>(q), Pick<2, 0, 1>(b)), _mm_mul_ps(Pick<1, 2, 0>(b), Pick<2, 0, 1>(q)));
  };
  const __m128 uv = cross(v);
  return _mm_add_ps(v, _mm_mul_ps(_mm_add_ps(_mm_mul_ps(uv, Pick<3, 3, 3>(q)), cross(uv)), _mm_set1_ps(2)));
}
#endif

// Written out where the index asks it, for it is asked of most colliders that are placed.
[[gnu::always_inline]] inline float ApartSquared(Quat from, Quat to, Vec3 arm) {
#if defined(__SSE__)
  const __m128 v = _mm_setr_ps(arm.x, arm.y, arm.z, 0);
  const __m128 apart = _mm_sub_ps(Turned(_mm_loadu_ps(&to.x), v), Turned(_mm_loadu_ps(&from.x), v));
  const __m128 squares = _mm_mul_ps(apart, apart);
  return (_mm_cvtss_f32(squares) + _mm_cvtss_f32(Pick<1, 1, 1>(squares))) + _mm_cvtss_f32(Pick<2, 2, 2>(squares));
#else
  return DistanceSquared(Rotate(to, arm), Rotate(from, arm));
#endif
}

// A leaf keeps its collider's layer in the spare lane of its box, which the tree neither reads nor sets, so that a
// walk passes the colliders on layers it does not meet without reading them.
void KeepLayer(btDbvtNode& leaf, Layer layer) { leaf.volume.tMins().setW(static_cast<float>(layer)); }
Layer LayerOf(const btDbvtNode& leaf) { return static_cast<Layer>(static_cast<int>(leaf.volume.Mins().w())); }

// A box that a walk weighs many others against, and the tree's own tests of whether a volume meets it and whether it
// holds it whole (a side that is not a number meets and holds nothing), without a branch for each side.
#if defined(__SSE__)
struct SearchBox {
  explicit SearchBox(const btDbvtVolume& box)
      : Low(_mm_loadu_ps(box.Mins().m_floats)), High(_mm_loadu_ps(box.Maxs().m_floats)) {}
  __m128 Low;
  __m128 High;
};

bool Meet(const btDbvtVolume& volume, const SearchBox& box) {
  const __m128 low = _mm_loadu_ps(volume.Mins().m_floats);
  const __m128 high = _mm_loadu_ps(volume.Maxs().m_floats);
  return (_mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(low, box.High), _mm_cmpge_ps(high, box.Low))) & 7) == 7;
}

// The same for a node of a tree, which the tree places on 16 bytes, so that its box is weighed straight from memory.
bool Meet(const btDbvtNode& node, const SearchBox& box) {
  const __m128 low = _mm_load_ps(node.volume.Mins().m_floats);
  const __m128 high = _mm_load_ps(node.volume.Maxs().m_floats);
  return (_mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(low, box.High), _mm_cmpge_ps(high, box.Low))) & 7) == 7;
}

bool Holds(const btDbvtVolume& volume, const SearchBox& box) {
  const __m128 low = _mm_loadu_ps(volume.Mins().m_floats);
  const __m128 high = _mm_loadu_ps(volume.Maxs().m_floats);
  return (_mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(low, box.Low), _mm_cmpge_ps(high, box.High))) & 7) == 7;
}
#else
struct SearchBox {
  explicit SearchBox(const btDbvtVolume& box) : Low(box.Mins()), High(box.Maxs()) {}
  btVector3 Low;
  btVector3 High;
};

bool Meet(const btDbvtVolume& volume, const SearchBox& box) {
  const btVector3& low = volume.Mins();
  const btVector3& high = volume.Maxs();
  return (low.x() <= box.High.x()) & (high.x() >= box.Low.x()) & (low.y() <= box.High.y()) & (high.y() >= box.Low.y()) &
         (low.z() <= box.High.z()) & (high.z() >= box.Low.z());
}

bool Meet(const btDbvtNode& node, const SearchBox& box) { return Meet(node.volume, box); }

bool Holds(const btDbvtVolume& volume, const SearchBox& box) {
  const btVector3& low = volume.Mins();
  const btVector3& high = volume.Maxs();
  return (low.x() <= box.Low.x()) & (low.y() <= box.Low.y()) & (low.z() <= box.Low.z()) & (high.x() >= box.High.x()) &
         (high.y() >= box.High.y()) & (high.z() >= box.High.z());
}
#endif

// Asks for what a node that a walk will come to leads to: its collider, or its children.
void AskAhead(const btDbvtNode& node) {
  if (node.isleaf()) {
    __builtin_prefetch(node.data);
  } else {
    __builtin_prefetch(node.childs[0]);
    __builtin_prefetch(node.childs[1]);
  }
}

// Below a node whose box meets the box, visits the leaves whose boxes meet it and whose layers meet the set, depth
// first and each node's first child before its second. Both children are tested before the first is walked, so that
// what the second leads to is on its way meanwhile. The second waits on a stack of the walk's own, not in a call for
// each node, and where the stack is full the first is walked by a call.
template <class Visit>
void WalkMeeting(const btDbvtNode& top, const SearchBox& box, LayerSet layers, Visit& visit) {
  constexpr int kWaiting = 48;
  std::array<const btDbvtNode*, kWaiting> waiting;
  int waited = 0;
  const btDbvtNode* node = &top;
  while (true) {
    if (node->isleaf()) {
      if (layers.Has(LayerOf(*node))) visit(*static_cast<ColliderState*>(node->data));
    } else {
      const btDbvtNode* first = node->childs[0];
      const btDbvtNode* second = node->childs[1];
      const bool into_first = Meet(*first, box);
      const bool into_second = Meet(*second, box);
      if (into_second) {
        AskAhead(*second);
        if (!into_first) {
          node = second;
          continue;
        }
        if (waited == kWaiting) {
          WalkMeeting(*first, box, layers, visit);
          node = second;
          continue;
        }
        waiting[waited++] = second;
      }
      if (into_first) {
        node = first;
        continue;
      }
    }
    if (waited == 0) return;
    node = waiting[--waited];
  }
}

template <class Visit>
void WalkMeeting(const btDbvt& tree, const btDbvtVolume& bounds, LayerSet layers, Visit& visit) {
  const SearchBox box(bounds);
  if (tree.m_root && Meet(*tree.m_root, box)) WalkMeeting(*tree.m_root, box, layers, visit);
}

// What a helper found lies in its cache, not in this thread's: the colliders ahead are fetched meanwhile, the lines
// that hold the mark and the list of overlaps first, and then, once that list has come, the room at its end.
template <class Enter>
void TakeIn(std::span<ColliderState* const> found, const Enter& enter) {
  const std::size_t count = found.size();
  for (std::size_t i = 0; i < std::min(count, kFetchedAhead); ++i) {
    __builtin_prefetch(found[i], 1);
    __builtin_prefetch(&found[i]->Overlaps, 1);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kFetchedAhead < count) {
      const ColliderState* next = found[i + kFetchedAhead];
      __builtin_prefetch(next, 1);
      __builtin_prefetch(&next->Overlaps, 1);
    }
    if (i + kFetchedAhead / 2 < count) {
      const std::vector<ColliderState*>& list = found[i + kFetchedAhead / 2]->Overlaps;
      __builtin_prefetch(list.data() + list.size(), 1);
    }
    enter(*found[i]);
  }
}

// What AreOverlapping finds for a sphere that is not the ground against anything in the trees, without weighing the
// pair a second time as the general test would.
bool SphereMeets(const Solid& sphere, const Solid& other) {
  return SphereHolds(sphere, other.Centre, other.Radius) || other.Contains(sphere.Centre, sphere.Radius);
}

// Four floats side by side, of which a ray's box tests use three: each test is a handful of instructions on all three
// axes at once, for a ray walks past a hundred boxes of the tree or more.
using Lanes = float __attribute__((vector_size(16)));

// The fourth of a box's corner need not be set: what comes of it never reaches the answer.
Lanes LanesOf(const btVector3& v) {
  Lanes lanes;
  std::memcpy(&lanes, v.m_floats, sizeof lanes);
  return lanes;
}
Lanes LanesOf(Vec3 v) { return Lanes{v.x, v.y, v.z, v.z}; }
Lanes LanesOf(const std::array<float, 4>& floats) {
  Lanes lanes;
  std::memcpy(&lanes, floats.data(), sizeof lanes);
  return lanes;
}
// Each lane without its sign, as std::abs gives it.
Lanes AbsOf(Lanes lanes) {
  using Bits = std::int32_t __attribute__((vector_size(16)));
  return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(lanes) & 0x7fffffff);
}

// The ray's start, and for each axis how long it takes to go a metre along it.
struct RayLanes {
  explicit RayLanes(const Ray& ray)
      : From(LanesOf(ray.From)), Slowness(LanesOf(glm::clamp(1.0f / ray.Direction, -1e20f, 1e20f))) {}

  Lanes From;
  Lanes Slowness;
};

Lanes Least(Lanes a, Lanes b) { return b < a ? b : a; }
Lanes Most(Lanes a, Lanes b) { return a < b ? b : a; }

[[gnu::always_inline]] inline bool Crosses(const Ray& ray, const RayLanes& lanes, Lanes low, Lanes high) {
  const Lanes to_low = (low - lanes.From) * lanes.Slowness;
  const Lanes to_high = (high - lanes.From) * lanes.Slowness;
  Lanes enter = Least(to_low, to_high);
  Lanes leave = Most(to_low, to_high);
  // The first lane comes to hold the first and third axes' answer against the second and third's; the fourth lane,
  // whatever it holds, goes only to lanes that are not read.
  enter = Most(enter, __builtin_shufflevector(enter, enter, 2, 2, 0, 1));
  leave = Least(leave, __builtin_shufflevector(leave, leave, 2, 2, 0, 1));
  enter = Most(enter, __builtin_shufflevector(enter, enter, 1, 0, 3, 2));
  leave = Least(leave, __builtin_shufflevector(leave, leave, 1, 0, 3, 2));
  return std::max(enter[0], 0.0f) <= std::min(leave[0], ray.Length);
}

[[gnu::always_inline]] inline bool Crosses(const Ray& ray, const RayLanes& lanes, const btDbvtVolume& box) {
  return Crosses(ray, lanes, LanesOf(box.Mins()), LanesOf(box.Maxs()));
}

// Where the ray enters and leaves each of four boxes, a lane a box, in the very steps by which Crosses brings one box's
// three axes together; whether it crosses one is then weighed as there, with its length at that moment.
struct Stretches {
  Lanes Enter;
  Lanes Leave;
};
template <class Boxes>
Stretches Crossings(const RayLanes& lanes, const Boxes& boxes) {
  std::array<Lanes, 3> enter;
  std::array<Lanes, 3> leave;
  for (int axis = 0; axis < 3; ++axis) {
    const float from = lanes.From[axis];
    const float slowness = lanes.Slowness[axis];
    const Lanes to_low = (LanesOf(boxes.Low[axis]) - from) * slowness;
    const Lanes to_high = (LanesOf(boxes.High[axis]) - from) * slowness;
    enter[axis] = Least(to_low, to_high);
    leave[axis] = Most(to_low, to_high);
  }
  return {Most(Most(enter[0], enter[2]), Most(enter[1], enter[2])),
          Least(Least(leave[0], leave[2]), Least(leave[1], leave[2]))};
}

// Whether the stretch of the ray from begin to end passes the hull's bounds, turned as it is, by more than its margin
// and what rounding could blur: the hull, which lies within them, is then not met. Most hulls that a ray comes to it
// passes, and this is some fifty times cheaper than crossing the hull.
bool Passes(const Solid& bounds, const Ray& ray, float begin, float end) {
  constexpr float kMargin = 0.02f;  // the hull's own, beyond its points
  const Quat inverse = Inverse(bounds.Rotation);
  const Vec3 from = Rotate(inverse, ray.From - bounds.Centre);
  const Vec3 direction = Rotate(inverse, ray.Direction);
  const Vec3 reach = bounds.HalfSize;
  const float slack = kMargin + 0.05f + 1e-3f * (std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z) + end);
  for (int axis = 0; axis < 3; ++axis) {
    const float side = std::abs(reach[axis]) + slack;
    if (std::abs(direction[axis]) < 1e-6f) {
      if (std::abs(from[axis]) > side) return true;
      continue;
    }
    const float to_low = (-side - from[axis]) / direction[axis];
    const float to_high = (side - from[axis]) / direction[axis];
    begin = std::max(begin, std::min(to_low, to_high));
    end = std::min(end, std::max(to_low, to_high));
  }
  return begin > end;
}

std::optional<Crossing> CrossHull(const ColliderState& hull, const Ray& ray) {
  // Only the stretch beside the hull is cast, for the sake of precision.
  const float reach = Length(hull.Placed.HalfSize) + 1;
  const float middle = Dot(hull.Placed.Centre - ray.From, ray.Direction);
  const float begin = std::max(middle - reach, 0.0f);
  const float end = std::min(middle + reach, ray.Length);
  if (begin >= end || !hull.Convex || Passes(hull.Placed, ray, begin, end)) return std::nullopt;

  const Vec3 origin = ray.From - hull.Placed.Centre;
  const btTransform from = ToBullet(origin + ray.Direction * begin, kUnturned);
  const btTransform to = ToBullet(origin + ray.Direction * end, kUnturned);
  btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
  btCollisionObject stand_in;
  btCollisionWorld::rayTestSingle(from, to, &stand_in, hull.Convex.get(), ToBullet(kZero, hull.Placed.Rotation), hit);
  if (!hit.hasHit()) return std::nullopt;
  return Crossing{Lerp(begin, end, hit.m_closestHitFraction), FromBullet(hit.m_hitNormalWorld)};
}

std::optional<Crossing> CrossCollider(const ColliderState& collider, const Ray& ray) {
  if (collider.Form.Kind == Shape::Form::kHull) return CrossHull(collider, ray);
  if (!collider.IsGround()) return collider.Placed.Cross(ray);
  const std::optional<TerrainHit> hit = collider.Ground->CastRay(ray.From, ray.Direction, ray.Length);
  return hit ? std::optional(Crossing{hit->Distance, hit->Normal}) : std::nullopt;
}

// Below a node that the ray crosses. The visitor may shorten the ray, so the second child is weighed after the first's
// branch has been walked; but it is asked for at once, so that it is at hand by then.
template <class Visit>
void WalkRay(const btDbvtNode& node, const Ray& ray, const RayLanes& lanes, Visit& visit) {
  if (node.isleaf()) return visit(node);
  const btDbvtNode& first = *node.childs[0];
  const btDbvtNode& second = *node.childs[1];
  __builtin_prefetch(&second);
  if (Crosses(ray, lanes, first.volume)) WalkRay(first, ray, lanes, visit);
  if (Crosses(ray, lanes, second.volume)) WalkRay(second, ray, lanes, visit);
}

// Whether the walk may go straight down to a leaf whose box holds the ray's start, as a round's path sets out from
// within its own collider: every box above it holds that box, and so the start, and a ray of a length of no less than
// 0 crosses every box that holds its start. The boxes are numbers (a place that is not finite is a fault), and so must
// the ray be. A start on a side of the box is left to the walk from the top: a ray along that side would weigh it as
// 0 times an infinite slowness.
bool SetsOutWithin(const btDbvtNode& leaf, const Ray& ray, const RayLanes& lanes) {
  const Lanes from = lanes.From;
  const Lanes low = LanesOf(leaf.volume.Mins());
  const Lanes high = LanesOf(leaf.volume.Maxs());
  using Bits = std::int32_t __attribute__((vector_size(16)));
  const Bits within = (low < from) & (from < high) & (lanes.Slowness == lanes.Slowness);
  return within[0] && within[1] && within[2] && ray.Length >= 0;
}

// The same walk as from the top, in the same order, for a ray that sets out within the leaf that it passes over: the
// branches that lead down to that leaf are known to be crossed and are not weighed, only the branches beside them.
// Those to the left of the way down are walked on the way down, those to its right after it, the lowest first.
template <class Visit>
void WalkBeside(const btDbvtNode& passed, const btDbvtNode& root, const Ray& ray, const RayLanes& lanes, Visit& visit) {
  constexpr int kDeepest = 128;
  std::array<const btDbvtNode*, kDeepest> left;  // from the leaf up
  std::array<const btDbvtNode*, kDeepest> right;
  int lefts = 0;
  int rights = 0;
  for (const btDbvtNode* node = &passed; node != &root;) {
    const btDbvtNode* above = node->parent;
    if (!above || lefts + rights == kDeepest) {  // in another tree, or far down an uneven one
      if (Crosses(ray, lanes, root.volume)) WalkRay(root, ray, lanes, visit);
      return;
    }
    if (above->childs[0] == node) {
      right[rights++] = above->childs[1];
    } else {
      left[lefts++] = above->childs[0];
    }
    node = above;
  }
  while (lefts > 0) {
    const btDbvtNode& node = *left[--lefts];
    if (Crosses(ray, lanes, node.volume)) WalkRay(node, ray, lanes, visit);
  }
  for (int i = 0; i < rights; ++i) {
    const btDbvtNode& node = *right[i];
    if (Crosses(ray, lanes, node.volume)) WalkRay(node, ray, lanes, visit);
  }
}

}  // namespace

float TurnedApartSquared(Quat from, Quat to, Vec3 arm) { return ApartSquared(from, to, arm); }

bool ColliderIndex::Place(ColliderState& collider) {
  collider.Bounds = BoundsOf(collider);
  if (collider.IsGround()) {
    const auto at = std::ranges::find(grounds_, &collider);
    if (at != grounds_.end()) TakeGround(static_cast<std::size_t>(at - grounds_.begin()));
    return false;
  }
  btDbvtVolume bounds = collider.Bounds;
  const bool reboxed = !collider.Leaf || !Holds(collider.Leaf->volume, SearchBox(bounds));
  if (!collider.Leaf) {
    bounds.Expand(btVector3(0.05f, 0.05f, 0.05f));
    collider.Leaf = TreeOf(collider).insert(bounds, &collider);
  } else if (reboxed) {
    // As the tree's own update with a margin, which first asks the same: nine in ten stay within their leaves.
    bounds.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    UpdateLeaf(TreeOf(collider), *collider.Leaf, bounds);
  }
  KeepLayer(*collider.Leaf, collider.OnLayer);

  const Solid& now = collider.Placed;
  const Solid& then = collider.Watched;
  // A sphere can turn as it likes.
  if (DistanceSquared(now.Centre, then.Centre) > Squared(kWatchedMove) ||
      (!now.IsSphere() && ApartSquared(then.Rotation, now.Rotation, now.HalfSize) > Squared(kWatchedMove))) {
    Watch(collider);
  }
  return reboxed;
}

void ColliderIndex::Remove(ColliderState& collider) {
  if (const auto at = std::ranges::find(grounds_, &collider); at != grounds_.end()) {
    grounds_.erase(at);
    TakeGrounds();
  }
  if (collider.Leaf) TreeOf(collider).remove(std::exchange(collider.Leaf, nullptr));
  // Nothing reads the lists before the next round, so its partners forget it then, together with whatever else left.
  if (collider.Leaving || collider.Overlaps.empty()) return;
  leavers_.push_back(&collider);
  collider.Leaving = static_cast<std::uint32_t>(leavers_.size());
}

void ColliderIndex::ForgetLeavers() {
  ForgetLeaversBeside([] {});
}

template <class Meanwhile>
void ColliderIndex::ForgetLeaversBeside(const Meanwhile& meanwhile) {
  // A few are taken out one by one, in the order they left; an overlap between two of them goes with both lists.
  if (leavers_.size() < kFewLeavers) {
    for (ColliderState* leaver : leavers_) {
      for (ColliderState* other : leaver->Overlaps) {
        if (!other->Leaving) Forget(other->Overlaps, leaver);
      }
    }
    meanwhile();
  } else {
    ForgetTogether(meanwhile);
  }
  for (ColliderState* leaver : leavers_) {
    leaver->Overlaps.clear();
    leaver->Leaving = 0;
  }
  leavers_.clear();
}

// A vehicle's wide detector going out leaves hundreds of lists, each holding many that go out with it. Each partner's
// list is searched once, from the back, and its leavers are then taken out in the order they left, each replaced by
// the last entry as when they left one by one: the lists keep the order in which the rules later hear of passages.
// An overlap between two leavers is gone with both lists.
template <class Meanwhile>
void ColliderIndex::ForgetTogether(const Meanwhile& meanwhile) {
  forgetting_.clear();
  for (const ColliderState* leaver : leavers_) {
    const std::vector<ColliderState*>& overlaps = leaver->Overlaps;
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
      if (i + kFetchedAhead < overlaps.size()) __builtin_prefetch(&overlaps[i + kFetchedAhead]->Leaving, 1);
      ColliderState& other = *overlaps[i];
      if (!other.Leaving && other.LeaversListed++ == 0) forgetting_.push_back(&other);
    }
  }

  // Each partner's list is its own, and what they read of the others stays as it is: the partners are shared out.
  const bool shared = workers_.Helpers() > 0 && forgetting_.size() >= kFewPartners;
  const std::size_t piece = shared ? kPartnersAPiece : std::max<std::size_t>(forgetting_.size(), 1);
  const std::size_t pieces = (forgetting_.size() + piece - 1) / piece;
  if (forget_pieces_.size() < pieces) forget_pieces_.resize(pieces);
  for (std::size_t i = 0; i < pieces; ++i) {
    forget_pieces_[i].LeaverAt.resize(leavers_.size());
    forget_pieces_[i].Listed.assign((leavers_.size() + 63) / 64, 0);
  }
  const auto forget = [this, piece](std::size_t begin, std::size_t end) {
    Forgetting& scratch = forget_pieces_[begin / piece];
    for (std::size_t i = begin; i < end; ++i) ForgetIn(*forgetting_[i], scratch);
  };
  if (shared) return workers_.Share(forgetting_.size(), piece, forget, meanwhile);
  workers_.Share(forgetting_.size(), piece, forget);
  meanwhile();
}

// Each of the partner's leavers is picked out of a set of bits by its place, so in the order they left.
void ColliderIndex::ForgetIn(ColliderState& partner, Forgetting& scratch) {
  std::vector<ColliderState*>& overlaps = partner.Overlaps;
  std::vector<std::uint64_t>& listed = scratch.Listed;
  std::vector<std::uint32_t>& leaver_at = scratch.LeaverAt;
  std::size_t first = listed.size();
  std::size_t last = 0;
  for (std::size_t at = overlaps.size(), left = std::exchange(partner.LeaversListed, 0); left > 0;) {
    const std::uint32_t leaving = overlaps[--at]->Leaving;
    if (!leaving) continue;
    --left;
    const std::uint32_t number = leaving - 1;
    leaver_at[number] = static_cast<std::uint32_t>(at);
    listed[number / 64] |= std::uint64_t{1} << (number % 64);
    first = std::min<std::size_t>(first, number / 64);
    last = std::max<std::size_t>(last, number / 64);
  }
  for (std::size_t word = first; word <= last; ++word) {
    for (std::uint64_t bits = std::exchange(listed[word], 0); bits != 0; bits &= bits - 1) {
      const std::uint32_t at = leaver_at[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      ColliderState* moved = overlaps.back();
      overlaps[at] = moved;
      if (moved->Leaving) leaver_at[moved->Leaving - 1] = at;
      overlaps.pop_back();
    }
  }
}

void ColliderIndex::Watch(ColliderState& collider) {
  if (!std::exchange(collider.AwaitsWatch, true)) watched_.push_back(collider.Owner);
}

ColliderState* ColliderIndex::GroundAt(Vec3 point) const {
  // Every round that meets nothing in a step asks, and every collider that feels for the ground: most points are in a
  // cell that names their ground, and the rest weigh one or two grounds by the very test that the lanes make.
  const GroundCells& cells = ground_cells_;
  const float across = (point.x - cells.Left) * cells.PerX;
  const float along = (point.z - cells.Back) * cells.PerZ;
  constexpr auto kSide = static_cast<float>(kGroundCells);
  if (!(across >= 0 && across < kSide && along >= 0 && along < kSide)) return FirstGroundAt(point);
  const std::uint8_t cell = cells.Cells[static_cast<std::size_t>(static_cast<int>(along)) * kGroundCells +
                                        static_cast<std::size_t>(static_cast<int>(across))];
  if (cell < kFirstSet) return grounds_[cell];
  for (std::uint64_t set = cells.Sets[cell - kFirstSet]; set != 0; set &= set - 1) {
    const auto ground = static_cast<std::size_t>(std::countr_zero(set));
    const GroundTiles& tiles = ground_tiles_[ground / 4];
    const std::size_t lane = ground % 4;
    if (std::fabs(point.x - tiles.X[lane]) <= tiles.HalfWidth[lane] &&
        std::fabs(point.z - tiles.Z[lane]) <= tiles.HalfDepth[lane]) {
      return grounds_[ground];
    }
  }
  return nullptr;
}

ColliderState* ColliderIndex::FirstGroundAt(Vec3 point) const {
  // Four grounds are weighed at once, the first of them that holds the point found after.
  const Lanes x{point.x, point.x, point.x, point.x};
  const Lanes z{point.z, point.z, point.z, point.z};
  for (std::size_t group = 0; group < ground_tiles_.size(); ++group) {
    const GroundTiles& tiles = ground_tiles_[group];
    const auto within = (AbsOf(x - LanesOf(tiles.X)) <= LanesOf(tiles.HalfWidth)) &
                        (AbsOf(z - LanesOf(tiles.Z)) <= LanesOf(tiles.HalfDepth));
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const Halves halves = reinterpret_cast<Halves>(within);
    if ((halves[0] | halves[1]) == 0) continue;
    for (std::size_t lane = 0; lane < 4; ++lane) {
      if (within[lane]) return grounds_[group * 4 + lane];
    }
  }
  return nullptr;
}

std::optional<ColliderIndex::Found> ColliderIndex::Cast(Ray ray, LayerSet layers, const Object* ignoring,
                                                        const ColliderState* passed) const {
  std::optional<Found> nearest;
  const auto consider = [&](ColliderState& collider) {
    if (collider.IsRound()) return;
    // Crossing a hull is dear, and a ray cast from within a vehicle passes its own hulls first.
    const bool hull = collider.Form.Kind == Shape::Form::kHull;
    const auto ignored = [&] { return ignoring && collider.Self().IsWithin(*ignoring); };
    if (hull && ignored()) return;
    const std::optional<Crossing> crossing = CrossCollider(collider, ray);
    if (!crossing || (!hull && ignored())) return;
    nearest = {&collider, *crossing};
    ray.Length = crossing->Distance;
  };
  // A leaf's layer is its collider's, which is its object's (the index has caught up with every change before a ray
  // is cast): it is weighed in the leaf, before the collider is read.
  const auto consider_leaf = [&](const btDbvtNode& leaf) {
    if (leaf.data == passed || !layers.Has(LayerOf(leaf))) return;
    consider(*static_cast<ColliderState*>(leaf.data));
  };
  const RayLanes lanes(ray);
  if (solids_.m_root && passed && passed->Leaf && SetsOutWithin(*passed->Leaf, ray, lanes)) {
    WalkBeside(*passed->Leaf, *solids_.m_root, ray, lanes, consider_leaf);
  } else if (solids_.m_root && Crosses(ray, lanes, solids_.m_root->volume)) {
    WalkRay(*solids_.m_root, ray, lanes, consider_leaf);
  }
  // A ray weighs every ground, four at once against the boxes kept beside the list, and those it crosses in the list's
  // order, each again with the ray's length as it comes to that ground: a shorter ray crosses none that a longer one
  // does not.
  for (std::size_t group = 0; group < ground_boxes_.size(); ++group) {
    const auto [enter, leave] = Crossings(lanes, ground_boxes_[group]);
    using Bits = std::int32_t __attribute__((vector_size(16)));
    const Lanes zero{};
    const Lanes length{ray.Length, ray.Length, ray.Length, ray.Length};
    const Bits crossed = (enter < zero ? zero : enter) <= (length < leave ? length : leave);
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const Halves halves = reinterpret_cast<Halves>(crossed);
    if ((halves[0] | halves[1]) == 0) continue;
    for (std::size_t lane = 0, ground = group * 4; lane < 4 && ground < grounds_.size(); ++lane, ++ground) {
      if (!crossed[lane] || !(std::max(enter[lane], 0.0f) <= std::min(leave[lane], ray.Length))) continue;
      ColliderState& collider = *grounds_[ground];
      if (layers.Has(collider.OnLayer)) consider(collider);
    }
  }
  return nearest;
}

void ColliderIndex::TakeGround(std::size_t ground) {
  // A ground placed again where it lay, as each one is when it joins after it was added, leaves the grid as it is.
  const GroundTiles& tiles = ground_tiles_[ground / 4];
  const std::size_t lane = ground % 4;
  const std::array<float, 4> before{tiles.X[lane], tiles.Z[lane], tiles.HalfWidth[lane], tiles.HalfDepth[lane]};
  WriteGround(ground);
  const std::array<float, 4> after{tiles.X[lane], tiles.Z[lane], tiles.HalfWidth[lane], tiles.HalfDepth[lane]};
  if (std::memcmp(&before, &after, sizeof before) != 0) LayGroundCells();
}

void ColliderIndex::WriteGround(std::size_t ground) {
  const Solid& box = grounds_[ground]->Placed;
  const Vec3 with_trees = box.HalfSize + kUp * 100.0f;
  GroundBoxes& boxes = ground_boxes_[ground / 4];
  GroundTiles& tiles = ground_tiles_[ground / 4];
  const std::size_t lane = ground % 4;
  for (int axis = 0; axis < 3; ++axis) {
    boxes.Low[axis][lane] = box.Centre[axis] - with_trees[axis];
    boxes.High[axis][lane] = box.Centre[axis] + with_trees[axis];
  }
  tiles.X[lane] = box.Centre.x;
  tiles.Z[lane] = box.Centre.z;
  tiles.HalfWidth[lane] = box.HalfSize.x;
  tiles.HalfDepth[lane] = box.HalfSize.z;
}

void ColliderIndex::TakeGrounds() {
  constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
  constexpr std::array<float, 4> kNone{kNowhere, kNowhere, kNowhere, kNowhere};
  ground_boxes_.assign((grounds_.size() + 3) / 4, {{kNone, kNone, kNone}, {kNone, kNone, kNone}});
  ground_tiles_.assign((grounds_.size() + 3) / 4, {kNone, kNone, kNone, kNone});
  for (std::size_t ground = 0; ground < grounds_.size(); ++ground) WriteGround(ground);
  LayGroundCells();
}

void ColliderIndex::LayGroundCells() {
  GroundCells& cells = ground_cells_;
  cells = {};
  if (grounds_.empty() || grounds_.size() > 64) return;
  // In double precision, with a cell's quarter to spare on every side: a ground that a cell names holds all of the
  // cell and the quarter around it, and one that reaches no cell so widened cannot hold a point found in it.
  constexpr double kSpare = 0.25;
  double left = INFINITY, right = -INFINITY, back = INFINITY, front = -INFINITY;
  for (const ColliderState* ground : grounds_) {
    const Solid& box = ground->Placed;
    left = std::min(left, double{box.Centre.x} - box.HalfSize.x);
    right = std::max(right, double{box.Centre.x} + box.HalfSize.x);
    back = std::min(back, double{box.Centre.z} - box.HalfSize.z);
    front = std::max(front, double{box.Centre.z} + box.HalfSize.z);
  }
  if (!std::isfinite(right - left) || !std::isfinite(front - back) || !(right > left) || !(front > back)) return;
  const double width = (right - left) / kGroundCells;
  const double depth = (front - back) / kGroundCells;
  struct Span {
    int From, To;       // the cells along one side that a ground reaches
    int Within, Until;  // those that it holds whole, with the spare; none where Within exceeds Until
  };
  const auto span = [](double centre, double half, double low, double size) {
    const double from = (centre - half - low) / size;
    const double to = (centre + half - low) / size;
    // A side that is not a number reaches no cell.
    const auto cell = [](double at) { return at >= -1 ? static_cast<int>(std::min(at, double{kGroundCells})) : -1; };
    return Span{std::max(cell(std::floor(from - kSpare)), 0),
                std::min(cell(std::floor(to + kSpare)), int{kGroundCells} - 1), cell(std::ceil(from + kSpare)),
                cell(std::floor(to - kSpare)) - 1};
  };
  std::vector<Span> across(grounds_.size());
  std::vector<Span> along(grounds_.size());
  std::vector<std::uint64_t> reaching(kGroundCells * kGroundCells, 0);
  for (std::size_t ground = 0; ground < grounds_.size(); ++ground) {
    const Solid& box = grounds_[ground]->Placed;
    across[ground] = span(box.Centre.x, box.HalfSize.x, left, width);
    along[ground] = span(box.Centre.z, box.HalfSize.z, back, depth);
    for (int z = along[ground].From; z <= along[ground].To; ++z) {
      for (int x = across[ground].From; x <= across[ground].To; ++x) {
        reaching[static_cast<std::size_t>(z) * kGroundCells + static_cast<std::size_t>(x)] |= std::uint64_t{1}
                                                                                              << ground;
      }
    }
  }
  std::uint8_t named = 0;  // the last set named, which the next cell most often shares
  for (int z = 0; z < int{kGroundCells}; ++z) {
    for (int x = 0; x < int{kGroundCells}; ++x) {
      const std::size_t cell = static_cast<std::size_t>(z) * kGroundCells + static_cast<std::size_t>(x);
      const std::uint64_t set = reaching[cell];
      const auto first = static_cast<std::size_t>(std::countr_zero(set));
      if (set != 0 && x >= across[first].Within && x <= across[first].Until && z >= along[first].Within &&
          z <= along[first].Until) {
        cells.Cells[cell] = static_cast<std::uint8_t>(first);
        continue;
      }
      if (cells.Sets.empty() || cells.Sets[named] != set) {
        const auto listed = std::ranges::find(cells.Sets, set);
        if (listed != cells.Sets.end()) {
          named = static_cast<std::uint8_t>(listed - cells.Sets.begin());
        } else if (cells.Sets.size() == 256 - kFirstSet) {
          cells = {};
          return;
        } else {
          named = static_cast<std::uint8_t>(cells.Sets.size());
          cells.Sets.push_back(set);
        }
      }
      cells.Cells[cell] = static_cast<std::uint8_t>(kFirstSet + named);
    }
  }
  cells.Left = static_cast<float>(left);
  cells.Back = static_cast<float>(back);
  cells.PerX = static_cast<float>(1 / width);
  cells.PerZ = static_cast<float>(1 / depth);
}

void ColliderIndex::AddGround(ColliderState& ground) {
  grounds_.push_back(&ground);
  TakeGrounds();
}

void ColliderIndex::TakePassages(Passages& passages) {
  // Leaves that come and go one by one leave a tree ever slower to search.
  if (++rounds_ % kRoundsBetweenRebuilds == 0) {
    for (btDbvt* tree : {&solids_, &triggers_}) tree->optimizeTopDown(2);
  }
  // The wide ones walk the trees together first; then each in turn takes in what it has found. A small one walks
  // alone when its turn comes, while what it finds is still at hand, unless there are enough of them to share their
  // walks out ahead. The walks read nothing that taking in finds changes, so they find the same either way; nor do
  // they read what forgetting the leavers changes, so where the helpers forget, the walks begin here meanwhile.
  const auto begin_walks = [this] {
    checked_.clear();
    small_.clear();
    round_.clear();
    const bool helped = workers_.Helpers() > 0;
    for (const Ref<Collider>& collider : watched_) {
      if (!collider) continue;
      ColliderState& state = collider->State();
      state.AwaitsWatch = false;
      if (!collider->IsRunning()) continue;
      round_.push_back(&state);
      if (IsWide(state)) {
        checked_.push_back(&state);
      } else if (helped && !state.IsGround()) {  // the ground's would read its terrain's object
        small_.push_back(&state);
      }
    }
    if (small_.size() < kFewSmall || checked_.size() < kFewWide) small_.clear();
    FindOverlaps();
  };
  ForgetLeaversBeside(begin_walks);
  ShareOut();
  passages.clear();
  std::size_t wide = 0;
  std::size_t small = 0;
  for (std::size_t i = 0; i < round_.size(); ++i) {
    // Those to come are fetched a few ahead where taking in their finds reads and writes, and then their lists.
    if (i + kSettledAhead < round_.size()) {
      const ColliderState& coming = *round_[i + kSettledAhead];
      __builtin_prefetch(&coming.Placed);
      __builtin_prefetch(&coming.Overlaps);
      __builtin_prefetch(&coming.Watched, 1);
      __builtin_prefetch(&coming.Bounds);
    }
    if (i + kSettledAhead / 2 < round_.size()) __builtin_prefetch(round_[i + kSettledAhead / 2]->Overlaps.data());
    ColliderState& state = *round_[i];
    if (wide < checked_.size() && checked_[wide] == &state) {
      const std::size_t walker = wide++;
      if (!walk_.Cutting) {
        SettleFound(state, passages, walk_.Found[walker]);
        continue;
      }
      Gathered& gathered = gathered_[walker];
      if (gathered.Fresh && state.Overlaps.empty() && !Meets(walker)) {
        Defer(state, walker, passages);
        continue;
      }
      Flush(passages);
      SettleFound(state, passages, gathered.Found);
      continue;
    }
    Flush(passages);
    if (small < small_.size() && small_[small] == &state) {
      const std::size_t at = small++;
      const SmallFinds& finds = small_finds_[at / kSmallPiece];
      const std::size_t slot = at % kSmallPiece;
      const std::uint32_t begin = slot ? finds.Ends[slot - 1] : 0;
      SettleFound(state, passages, std::span(finds.Found).subspan(begin, finds.Ends[slot] - begin));
    } else {
      Settle(state, passages, [&](const auto& enter) { WalkSmall(state, enter); });
    }
  }
  Flush(passages);
  watched_.clear();
}

// The walk has weighed the layers already, and what lies in the trees is never the ground.
template <class Visit>
void ColliderIndex::WalkSmall(const ColliderState& collider, Visit& visit) const {
  const bool round = collider.Placed.IsSphere();
  const auto consider = [&](ColliderState& other) {
    if (&other != &collider && (!collider.OfBody || collider.OfBody != other.OfBody) &&
        (collider.IsGround() ? other.Placed.Overlaps(*collider.Ground)
                             : AreOverlapping(collider.Placed, round, other.Placed))) {
      visit(other);
    }
  };
  const btDbvtVolume& bounds = collider.Bounds;
  const LayerSet meeting = layers_.PartnersOf(collider.OnLayer);
  WalkMeeting(triggers_, bounds, meeting, consider);
  if (collider.IsTrigger) WalkMeeting(solids_, bounds, meeting, consider);
}

bool ColliderIndex::MayOverlap(const ColliderState& a, const ColliderState& b) const {
  return &a != &b && (!a.OfBody || a.OfBody != b.OfBody) && layers_.Meet(a, b);
}

// One walk through each tree serves every wide collider checked in the round: a node is read once for all whose
// boxes reach it. Each still finds what its own walk would, in the same order, and nothing that the round changes is
// read. Where the helpers share it, the walk here only goes down to the subtrees that they walk.
void ColliderIndex::FindOverlaps() {
  wide_.clear();
  for (const ColliderState* collider : checked_) {
    wide_.push_back({.Box = BoundsOf(*collider),
                     .Meets = layers_.PartnersOf(collider->OnLayer),
                     .Sphere = !collider->IsGround() && collider->Placed.IsSphere()});
  }
  shared_ = 0;
  arrivals_.clear();
  const bool cutting = workers_.Helpers() > 0 && checked_.size() >= kFewWide;
  walk_.Cutting = cutting;
  const auto clear = [&](auto& by_walker) {
    if (by_walker.size() < checked_.size()) by_walker.resize(checked_.size());
    for (std::size_t i = 0; i < checked_.size(); ++i) by_walker[i].clear();
  };
  walk_.Cutting ? clear(came_to_) : clear(walk_.Found);

  // Every collider is checked against the triggers, and then a trigger against what is solid.
  std::vector<std::uint32_t>& walking = walk_.Walking;
  walking.clear();
  for (std::uint32_t i = 0; i < checked_.size(); ++i) walking.push_back(i);
  const auto walk = cutting ? &ColliderIndex::WalkTogether<true> : &ColliderIndex::WalkTogether<false>;
  (this->*walk)(walk_, triggers_.m_root, 0, false, 0);
  walking.clear();
  for (std::uint32_t i = 0; i < checked_.size(); ++i) {
    if (checked_[i]->IsTrigger) walking.push_back(i);
  }
  (this->*walk)(walk_, solids_.m_root, 0, false, 0);
}

// Those in the walk's list from `from` on have come this far; those of them whose boxes meet the node follow, and
// are taken off again on the way back. One whose box holds the whole node meets all below it untested, and where all
// hold it, they go on down as they are. At a leaf, a walker whose layers do not meet the leaf's passes it without
// reading its collider.
template <bool kCutting>
void ColliderIndex::WalkTogether(WideWalk& walk, const btDbvtNode* node, std::size_t from, bool all_hold, int depth) {
  std::vector<std::uint32_t>& walking = walk.Walking;
  const std::size_t arrived = walking.size();
  if (!node || from == arrived) return;
  if (kCutting && (depth == kShareDepth || node->isleaf())) return Cut(node, from, all_hold);
  const SearchBox node_box(node->volume);
  if (node->isleaf()) {
    const Layer layer = LayerOf(*node);
    for (std::size_t i = from; i < arrived; ++i) {
      const std::uint32_t entry = walking[i];
      const std::uint32_t index = entry & ~kHoldsAll;
      const WideWalker& walker = wide_[index];
      if (!walker.Meets.Has(layer) || (!(entry & kHoldsAll) && !Meet(walker.Box, node_box))) continue;
      ColliderState& other = *static_cast<ColliderState*>(node->data);
      const ColliderState& state = *checked_[index];
      if (&state != &other && (!state.OfBody || state.OfBody != other.OfBody) &&
          (walker.Sphere ? SphereMeets(state.Placed, other.Placed) : AreOverlapping(state, other))) {
        walk.Found[index].push_back(&other);
      }
    }
    return;
  }
  // The children are wanted next, while this node is weighed for every walker.
  __builtin_prefetch(node->childs[0]);
  __builtin_prefetch(node->childs[1]);
  std::size_t begin = from;
  std::size_t end = arrived;
  if (!all_hold) {
    all_hold = true;
    for (std::size_t i = from; i < arrived; ++i) {
      const std::uint32_t entry = walking[i];
      if (entry & kHoldsAll) {
        walking.push_back(entry);
        continue;
      }
      const btDbvtVolume& box = wide_[entry].Box;
      if (!Meet(box, node_box)) continue;
      const bool holds = Holds(box, node_box);
      walking.push_back(holds ? entry | kHoldsAll : entry);
      all_hold = all_hold && holds;
    }
    begin = arrived;
    end = walking.size();
    if (begin == end) return;
  }
  WalkTogether<kCutting>(walk, node->childs[0], begin, all_hold, depth + 1);
  WalkTogether<kCutting>(walk, node->childs[1], begin, all_hold, depth + 1);
  walking.resize(arrived);
}

// Leaves a subtree of the wide walk, with the walkers that have come to it, to a share of its own. Each walker's
// shares follow one another in the order of one walk.
void ColliderIndex::Cut(const btDbvtNode* node, std::size_t from, bool all_hold) {
  if (shares_.size() == shared_) shares_.emplace_back();
  WideShare& share = shares_[shared_];
  share.Node = node;
  share.AllHold = all_hold;
  share.From = static_cast<std::uint32_t>(arrivals_.size());
  const std::vector<std::uint32_t>& walking = walk_.Walking;
  arrivals_.insert(arrivals_.end(), walking.begin() + static_cast<std::ptrdiff_t>(from), walking.end());
  share.To = static_cast<std::uint32_t>(arrivals_.size());
  for (std::size_t i = from; i < walking.size(); ++i) came_to_[walking[i] & ~kHoldsAll].push_back(shared_);
  if (share.Walk.Found.size() < checked_.size()) share.Walk.Found.resize(checked_.size());
  ++shared_;
}

// The wide walk's shares and the small colliders' walks, on the helpers and here. Each writes only into its own
// share or piece; the frame's thread takes in their finds afterwards, in the order of the round. Where the wide walk is
// cut, its walkers' finds are gathered last, each walker's once all the shares it came to are done: every share is
// taken before any gathering, so one that waits for a share waits only for its end.
void ColliderIndex::ShareOut() {
  const std::size_t pieces = (small_.size() + kSmallPiece - 1) / kSmallPiece;
  if (small_finds_.size() < pieces) small_finds_.resize(pieces);
  const std::size_t gatherings = walk_.Cutting ? (checked_.size() + kGatheredAPiece - 1) / kGatheredAPiece : 0;
  if (walk_.Cutting) BeginGathering();
  if (shares_done_.size() < shared_) shares_done_.resize(shared_);
  const std::uint64_t round = rounds_;
  workers_.Share(shared_ + pieces + gatherings, 1, [this, pieces, round](std::size_t task, std::size_t) {
    if (task < shared_) {
      WideShare& share = shares_[task];
      WideWalk& walk = share.Walk;
      walk.Walking.assign(arrivals_.begin() + share.From, arrivals_.begin() + share.To);
      for (const std::uint32_t entry : walk.Walking) walk.Found[entry & ~kHoldsAll].clear();
      WalkTogether<false>(walk, share.Node, 0, share.AllHold, 0);
      std::atomic_ref(shares_done_[task]).store(round, std::memory_order_release);
      return;
    }
    if (task >= shared_ + pieces) {
      const std::size_t begin = (task - shared_ - pieces) * kGatheredAPiece;
      for (std::size_t walker = begin; walker < std::min(begin + kGatheredAPiece, checked_.size()); ++walker) {
        for (const std::uint32_t share : came_to_[walker]) {
          while (std::atomic_ref(shares_done_[share]).load(std::memory_order_acquire) != round) Workers::Relax();
        }
        Gather(walker);
      }
      return;
    }
    const std::size_t piece = task - shared_;
    SmallFinds& finds = small_finds_[piece];
    finds.Found.clear();
    finds.Ends.clear();
    const auto keep = [&](ColliderState& other) { finds.Found.push_back(&other); };
    for (std::size_t at = piece * kSmallPiece; at < std::min(small_.size(), (piece + 1) * kSmallPiece); ++at) {
      WalkSmall(*small_[at], keep);
      finds.Ends.push_back(static_cast<std::uint32_t>(finds.Found.size()));
    }
  });
}

std::size_t ColliderIndex::SlotOf(const ColliderState* collider) const {
  return AddressSpread(collider, expected_bits_);
}

std::size_t ColliderIndex::PieceOf(const ColliderState* collider) {
  return AddressSpread(collider, std::countr_zero(kFarPieces));
}

// Where the wide walk was shared out, each wide collider's finds are gathered from its shares by the helpers, with the
// pieces of the flush that its partners fall to and the wide colliders of the round among them, told by a table of
// their addresses.
void ColliderIndex::BeginGathering() {
  std::size_t slots = 64;
  while (slots < 4 * checked_.size()) slots *= 2;
  expected_.assign(slots, {nullptr, 0});
  expected_bits_ = std::countr_zero(slots);
  for (std::uint32_t walker = 0; walker < checked_.size(); ++walker) {
    std::size_t slot = SlotOf(checked_[walker]);
    while (expected_[slot].first) slot = (slot + 1) & (slots - 1);
    expected_[slot] = {checked_[walker], walker};
  }
  in_run_.assign(checked_.size(), 0);
  ++runs_;
  if (gathered_.size() < checked_.size()) gathered_.resize(checked_.size());
}

void ColliderIndex::Gather(std::size_t walker) {
  Gathered& gathered = gathered_[walker];
  gathered.Found.clear();
  gathered.Wide.clear();
  for (std::vector<ColliderState*>& piece : gathered.ByPiece) piece.clear();
  // Only one that lists nothing may be taken in at once.
  gathered.Fresh = checked_[walker]->Overlaps.empty();
  // What a share found lies in the cache of the thread that walked it, a line or two for each walker: the shares' lists
  // are asked for two ahead and the first of their finds one ahead, and all are copied before any is weighed.
  const std::vector<std::uint32_t>& came = came_to_[walker];
  const auto found_in = [&](std::size_t at) -> const std::vector<ColliderState*>& {
    return shares_[came[at]].Walk.Found[walker];
  };
  for (std::size_t at = 0; at < came.size(); ++at) {
    if (at + 2 < came.size()) __builtin_prefetch(&found_in(at + 2));
    if (at + 1 < came.size()) {
      const std::vector<ColliderState*>& next = found_in(at + 1);
      for (std::size_t i = 0; i < std::min(next.size(), kGatheredAhead); i += kPerLine) {
        __builtin_prefetch(next.data() + i);
      }
    }
    const std::vector<ColliderState*>& found = found_in(at);
    gathered.Found.insert(gathered.Found.end(), found.begin(), found.end());
  }
  if (!gathered.Fresh) return;
  for (ColliderState* other : gathered.Found) {
    for (std::size_t slot = SlotOf(other); expected_[slot].first; slot = (slot + 1) & (expected_.size() - 1)) {
      if (expected_[slot].first == other) {
        gathered.Wide.push_back(expected_[slot].second);
        break;
      }
    }
    gathered.ByPiece[PieceOf(other)].push_back(other);
  }
}

// A trigger meets the grounds where it overlaps them, after whatever the walks found, in the grounds' order.
template <class Visit>
void ColliderIndex::ForEachGroundMet(const ColliderState& collider, const Visit& visit) const {
  if (!collider.IsTrigger) return;
  for (ColliderState* ground : grounds_) {
    if (MayOverlap(collider, *ground) && AreOverlapping(collider, *ground)) visit(*ground);
  }
}

// Whether a wide collider has found one of the present run, or one of the run has found it.
bool ColliderIndex::Meets(std::size_t walker) const {
  if (in_run_[walker] == runs_ + 1) return true;
  return std::ranges::any_of(gathered_[walker].Wide, [&](std::uint32_t other) { return in_run_[other] == runs_; });
}

// A wide collider that lists nothing yet takes in all it has found at once: its list is what was gathered, and its
// passages have their room. What it found lists it, and its passages are written, once the run of such colliders
// ends, before anything else is settled, so every list is written in the order of before. Neither it nor what it
// found is a partner of another in the run, whose list the run would owe an entry.
void ColliderIndex::Defer(ColliderState& collider, std::size_t walker, Passages& passages) {
  collider.Watched = collider.Placed;
  Gathered& gathered = gathered_[walker];
  in_run_[walker] = runs_;
  for (const std::uint32_t other : gathered.Wide) in_run_[other] = std::max(in_run_[other], runs_ + 1);
  run_.push_back({.Walker = static_cast<std::uint32_t>(walker),
                  .Count = static_cast<std::uint32_t>(gathered.Found.size()),
                  .PassagesAt = passages.size()});
  passages.resize(passages.size() + gathered.Found.size());
  collider.Overlaps.swap(gathered.Found);  // its own list was empty
  ForEachGroundMet(collider, [&](ColliderState& ground) {
    collider.Overlaps.push_back(&ground);
    ground.Overlaps.push_back(&collider);
    passages.push_back(Unheard(collider, ground) ? Passage{} : Passage{collider.Of, ground.Of, true});
  });
}

// Each piece writes the passages of its own stretch of the run, and then, once all are written, the lists of its own
// partners in the run's order, so that no two write into the same line. What the run's colliders found is at the
// front of their lists, which giving the partners their entries leaves as they are.
void ColliderIndex::Flush(Passages& passages) {
  if (!run_.empty()) FlushRun(passages);
}

void ColliderIndex::FlushRun(Passages& passages) {
  const std::size_t first = run_.front().PassagesAt;
  const std::size_t found = passages.size() - first;  // with the grounds', which are written already
  const std::size_t pieces = found < kFewFarSides ? 1 : kFarPieces;
  const auto lists_of = [&](std::size_t piece) {
    for (const Deferred& deferred : run_) {
      ColliderState& collider = *checked_[deferred.Walker];
      const std::array<std::vector<ColliderState*>, kFarPieces>& by_piece = gathered_[deferred.Walker].ByPiece;
      for (std::size_t of = pieces == 1 ? 0 : piece; of < (pieces == 1 ? kFarPieces : piece + 1); ++of) {
        const std::vector<ColliderState*>& mine = by_piece[of];
        for (std::size_t i = 0; i < mine.size(); ++i) {
          if (i + 2 * kFetchedAhead < mine.size()) __builtin_prefetch(&mine[i + 2 * kFetchedAhead]->Overlaps, 1);
          if (i + kFetchedAhead < mine.size()) {
            const std::vector<ColliderState*>& list = mine[i + kFetchedAhead]->Overlaps;
            __builtin_prefetch(list.data() + list.size(), 1);
          }
          mine[i]->Overlaps.push_back(&collider);
        }
      }
    }
  };
  const auto passages_of = [&](std::size_t piece) {
    const std::size_t begin = first + found * piece / pieces;
    const std::size_t end = first + found * (piece + 1) / pieces;
    for (const Deferred& deferred : run_) {
      const ColliderState& collider = *checked_[deferred.Walker];
      const ColliderState* const* listed = collider.Overlaps.data() - deferred.PassagesAt;  // by passage
      const std::size_t from = std::max(deferred.PassagesAt, begin);
      const std::size_t to = std::min(deferred.PassagesAt + deferred.Count, end);
      for (std::size_t at = from; at < to; ++at) {
        if (at + kFetchedAhead < to) __builtin_prefetch(&listed[at + kFetchedAhead]->Of);
        if (at + kFetchedAhead / 2 < to) __builtin_prefetch(listed[at + kFetchedAhead / 2]->Of);
        passages[at] = Unheard(collider, *listed[at]) ? Passage{} : Passage{collider.Of, listed[at]->Of, true};
      }
    }
  };
  // The passages read each partner's object from the line of the cache that giving it its entry writes: all are read
  // before any is written, lest the pieces take those lines from one another's caches.
  workers_.Share(pieces, 1, [&](std::size_t piece, std::size_t) { passages_of(piece); });
  workers_.Share(pieces, 1, [&](std::size_t piece, std::size_t) { lists_of(piece); });
  run_.clear();
  runs_ += 2;
}

// What was found ahead, by the helpers or by the wide walk. Most often it is what the collider already lists, in the
// same order, and then nothing has come or gone: the partners need not be read at all.
void ColliderIndex::SettleFound(ColliderState& collider, Passages& passages, std::span<ColliderState* const> found) {
  if (ListsAsFound(collider, found)) {
    collider.Watched = collider.Placed;
    return;
  }
  Settle(collider, passages, [&](const auto& enter) { TakeIn(found, enter); });
}

// Whether the list holds exactly what was found and then the grounds it meets, each in the order Settle weighs them.
bool ColliderIndex::ListsAsFound(const ColliderState& collider, std::span<ColliderState* const> found) const {
  const std::vector<ColliderState*>& listed = collider.Overlaps;
  if (listed.size() < found.size() || !std::equal(found.begin(), found.end(), listed.begin())) return false;
  std::size_t at = found.size();
  bool same = true;
  ForEachGroundMet(collider, [&](ColliderState& ground) {
    same = same && at < listed.size() && listed[at] == &ground;
    ++at;
  });
  return same && at == listed.size();
}

// Finds are weighed in the order of the walk, for that is the order in which the rules hear of them.
template <class Find>
void ColliderIndex::Settle(ColliderState& collider, Passages& passages, Find find) {
  collider.Watched = collider.Placed;
  const std::uint64_t earlier = ++mark_;
  const std::uint64_t present = ++mark_;
  // Most find again all that they held, and then none has left.
  const std::size_t listed = collider.Overlaps.size();
  if (listed > kFetchedAhead) {  // a wide one's partners, fetched ahead
    for (std::size_t i = 0; i < listed; ++i) {
      if (i + kFetchedAhead < listed) __builtin_prefetch(collider.Overlaps[i + kFetchedAhead], 1);
      collider.Overlaps[i]->Mark = earlier;
    }
  } else {
    for (ColliderState* other : collider.Overlaps) other->Mark = earlier;
  }
  std::size_t found_again = 0;
  const auto enter = [&](ColliderState& other) {
    if (std::exchange(other.Mark, present) == earlier) {
      ++found_again;
      return;
    }
    collider.Overlaps.push_back(&other);
    other.Overlaps.push_back(&collider);
    if (!Unheard(collider, other)) passages.push_back({collider.Of, other.Of, true});
  };
  find(enter);
  ForEachGroundMet(collider, enter);

  if (found_again == listed) return;
  // Those that have just come in are present; of the rest, those not found again have gone out.
  const auto stayed =
      std::remove_if(collider.Overlaps.begin(), collider.Overlaps.begin() + listed, [&](ColliderState* other) {
        if (other->Mark == present) return false;
        Forget(other->Overlaps, &collider);
        if (MayOverlap(collider, *other) && !Unheard(collider, *other)) {
          passages.push_back({collider.Of, other->Of, false});
        }
        return true;
      });
  collider.Overlaps.erase(stayed, collider.Overlaps.begin() + listed);
}

}  // namespace motti
