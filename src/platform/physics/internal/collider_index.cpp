#include "platform/physics/internal/collider_index.h"

namespace motti {
namespace {

constexpr float kLeafMargin = 1;       // metres that a collider may move before the tree has to change
constexpr float kWatchedMove = 0.01f;  // metres
constexpr int kRoundsBetweenRebuilds = 250;

btDbvtVolume BoundsOf(const ColliderState& collider) {
  return btDbvtVolume::FromCE(ToBullet(collider.Placed.Centre), ToBullet(collider.Placed.Reach()));
}

// Searches from the back, where the short-lived overlaps are.
void Forget(std::vector<ColliderState*>& overlaps, const ColliderState* other) {
  *std::find(overlaps.rbegin(), overlaps.rend(), other) = overlaps.back();
  overlaps.pop_back();
}

bool AreOverlapping(const ColliderState& a, const ColliderState& b) {
  if (a.IsGround()) return b.Placed.Overlaps(*a.Ground);
  if (b.IsGround()) return a.Placed.Overlaps(*b.Ground);
  // Most of what triggers weigh is a sphere against something whose centre is within it.
  const Solid& p = a.Placed;
  const Solid& q = b.Placed;
  if ((p.IsSphere() && p.Contains(q.Centre, q.Radius)) || (q.IsSphere() && q.Contains(p.Centre, p.Radius))) {
    return true;
  }
  return p.Overlaps(q);
}

bool Crosses(const Ray& ray, Vec3 slowness, const btDbvtVolume& box) {
  const Vec3 to_low = (FromBullet(box.Mins()) - ray.From) * slowness;
  const Vec3 to_high = (FromBullet(box.Maxs()) - ray.From) * slowness;
  const Vec3 enter = glm::min(to_low, to_high);
  const Vec3 leave = glm::max(to_low, to_high);
  return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, ray.Length});
}

std::optional<Crossing> CrossHull(const ColliderState& hull, const Ray& ray) {
  // Only the stretch beside the hull is cast, for the sake of precision.
  const float reach = Length(hull.Placed.HalfSize) + 1;
  const float middle = Dot(hull.Placed.Centre - ray.From, ray.Direction);
  const float begin = std::max(middle - reach, 0.0f);
  const float end = std::min(middle + reach, ray.Length);
  if (begin >= end || !hull.Convex) return std::nullopt;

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

// The visitor may shorten the ray.
template <class Visit>
void WalkRay(const btDbvtNode* node, const Ray& ray, Vec3 slowness, Visit& visit) {
  if (!node || !Crosses(ray, slowness, node->volume)) return;
  if (node->isleaf()) {
    visit(*static_cast<ColliderState*>(node->data));
  } else {
    WalkRay(node->childs[0], ray, slowness, visit);
    WalkRay(node->childs[1], ray, slowness, visit);
  }
}

}  // namespace

void ColliderIndex::Place(ColliderState& collider) {
  if (collider.IsGround()) return;
  btDbvtVolume bounds = BoundsOf(collider);
  if (!collider.Leaf) {
    bounds.Expand(btVector3(0.05f, 0.05f, 0.05f));
    collider.Leaf = TreeOf(collider).insert(bounds, &collider);
  } else {
    TreeOf(collider).update(collider.Leaf, bounds, kLeafMargin);
  }

  const Solid& now = collider.Placed;
  const Solid& then = collider.Watched;
  // A sphere can turn as it likes.
  if (DistanceSquared(now.Centre, then.Centre) > Squared(kWatchedMove) ||
      (!now.IsSphere() && DistanceSquared(Rotate(now.Rotation, now.HalfSize), Rotate(then.Rotation, now.HalfSize)) >
                              Squared(kWatchedMove))) {
    Watch(collider);
  }
}

void ColliderIndex::Remove(ColliderState& collider) {
  std::erase(grounds_, &collider);
  if (collider.Leaf) TreeOf(collider).remove(std::exchange(collider.Leaf, nullptr));
  for (ColliderState* other : collider.Overlaps) Forget(other->Overlaps, &collider);
  collider.Overlaps.clear();
}

void ColliderIndex::Watch(ColliderState& collider) {
  if (!std::exchange(collider.AwaitsWatch, true)) watched_.push_back(collider.Owner);
}

ColliderState* ColliderIndex::GroundAt(Vec3 point) const {
  for (ColliderState* ground : grounds_) {
    const Vec3 offset = glm::abs(point - ground->Placed.Centre);
    if (offset.x <= ground->Placed.HalfSize.x && offset.z <= ground->Placed.HalfSize.z) return ground;
  }
  return nullptr;
}

std::optional<ColliderIndex::Found> ColliderIndex::Cast(Ray ray, LayerSet layers, const Object* ignoring) const {
  std::optional<Found> nearest;
  const auto consider = [&](ColliderState& collider) {
    // Its layer is its object's: the index has caught up with every change before a ray is cast.
    if (!layers.Has(collider.OnLayer) || collider.IsRound()) return;
    const std::optional<Crossing> crossing = CrossCollider(collider, ray);
    if (!crossing || (ignoring && collider.Self().IsWithin(*ignoring))) return;
    nearest = {&collider, *crossing};
    ray.Length = crossing->Distance;
  };
  const Vec3 slowness = glm::clamp(1.0f / ray.Direction, -1e20f, 1e20f);
  WalkRay(solids_.m_root, ray, slowness, consider);
  for (ColliderState* ground : grounds_) {
    const Solid& box = ground->Placed;
    const Vec3 with_trees = box.HalfSize + kUp * 100.0f;
    if (Crosses(ray, slowness, btDbvtVolume::FromCE(ToBullet(box.Centre), ToBullet(with_trees)))) consider(*ground);
  }
  return nearest;
}

std::vector<ColliderIndex::Passage> ColliderIndex::TakePassages() {
  // Leaves that come and go one by one leave a tree ever slower to search.
  if (++rounds_ % kRoundsBetweenRebuilds == 0) {
    for (btDbvt* tree : {&solids_, &triggers_}) tree->optimizeTopDown(2);
  }
  std::vector<Passage> passages;
  for (const Ref<Collider>& collider : watched_) {
    if (!collider) continue;
    collider->State().AwaitsWatch = false;
    if (collider->IsRunning()) CheckOverlaps(collider->State(), passages);
  }
  watched_.clear();
  return passages;
}

bool ColliderIndex::MayOverlap(const ColliderState& a, const ColliderState& b) const {
  return &a != &b && (!a.OfBody || a.OfBody != b.OfBody) && layers_.Meet(a, b);
}

void ColliderIndex::CheckOverlaps(ColliderState& collider, std::vector<Passage>& passages) {
  collider.Watched = collider.Placed;
  const std::uint64_t earlier = ++mark_;
  const std::uint64_t present = ++mark_;
  for (ColliderState* other : collider.Overlaps) other->Mark = earlier;

  const auto consider = [&](ColliderState& other) {
    if (!MayOverlap(collider, other) || !AreOverlapping(collider, other)) return;
    if (std::exchange(other.Mark, present) == earlier) return;
    collider.Overlaps.push_back(&other);
    other.Overlaps.push_back(&collider);
    passages.push_back({&collider.Self(), &other.Self(), true});
  };
  const btDbvtVolume bounds = BoundsOf(collider);
  Walk(triggers_.m_root, bounds, consider);
  if (collider.IsTrigger) {
    Walk(solids_.m_root, bounds, consider);
    for (ColliderState* ground : grounds_) consider(*ground);
  }

  std::erase_if(collider.Overlaps, [&](ColliderState* other) {
    if (other->Mark == present) return false;
    Forget(other->Overlaps, &collider);
    if (MayOverlap(collider, *other)) passages.push_back({&collider.Self(), &other->Self(), false});
    return true;
  });
}

}  // namespace motti
