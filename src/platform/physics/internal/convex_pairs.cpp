#include "platform/physics/internal/convex_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>
#include <LinearMath/btPoolAllocator.h>

#include <cmath>
#include <cstring>
#include <typeinfo>

namespace motti {
namespace {

// A shape as GJK sees it: the box around its points, less the margin that GJK adds around them. Kept in floats, for
// the algorithms come from a pool of pieces hardly larger than Bullet's own.
struct Core {
  explicit Core(const btConvexShape& shape) {
    for (int axis = 0; axis < 3; ++axis) {
      btVector3 along(0, 0, 0);
      along[axis] = 1;
      const btScalar high = shape.localGetSupportVertexWithoutMarginNonVirtual(along)[axis];
      along[axis] = -1;
      const btScalar low = shape.localGetSupportVertexWithoutMarginNonVirtual(along)[axis];
      Centre[axis] = (low + high) * btScalar(0.5);
      HalfSize[axis] = (high - low) * btScalar(0.5);
    }
  }

  btVector3 Middle() const { return {Centre[0], Centre[1], Centre[2]}; }

  btScalar Centre[3];
  btScalar HalfSize[3];
};

// Capsules and spheres, whose pairs Bullet weighs apart from GJK.
bool Rounded(int kind) { return kind == CAPSULE_SHAPE_PROXYTYPE || kind == SPHERE_SHAPE_PROXYTYPE; }

// Whether GJK, with no faces and edges set up beside it, is all that Bullet's convex pass asks of the shape.
bool Plain(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
    case CONVEX_HULL_SHAPE_PROXYTYPE:
      return static_cast<const btPolyhedralConvexShape&>(shape).getConvexPolyhedron() == nullptr;
    case CAPSULE_SHAPE_PROXYTYPE:
    case SPHERE_SHAPE_PROXYTYPE:
      return true;
    default:
      return false;
  }
}

// The pair's result as Bullet's own pass leaves it, noting the points that GJK adds.
class Noting final : public btManifoldResult {
 public:
  explicit Noting(const btManifoldResult& result) : btManifoldResult(result) {}

  void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
    ++Given;
    Normal = normal;
    Point = point;
    Depth = depth;
    btManifoldResult::addContactPoint(normal, point, depth);
  }

  int Given = 0;
  btVector3 Normal{0, 0, 0};
  btVector3 Point{0, 0, 0};
  btScalar Depth = 0;
};

class Shortcut final : public btConvexConvexAlgorithm {
 public:
  Shortcut(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
           const btCollisionObjectWrapper* b, const btConvexConvexAlgorithm::CreateFunc& general, btScalar spare)
      : btConvexConvexAlgorithm(info.m_manifold, info, a, b, general.m_pdSolver, general.m_numPerturbationIterations,
                                general.m_minimumPointsPerturbationThreshold),
        first_(*static_cast<const btConvexShape*>(a->getCollisionShape())),
        second_(*static_cast<const btConvexShape*>(b->getCollisionShape())),
        first_shape_(a->getCollisionShape()),
        second_shape_(b->getCollisionShape()),
        margins_(static_cast<const btConvexShape*>(a->getCollisionShape())->getMargin() +
                 static_cast<const btConvexShape*>(b->getCollisionShape())->getMargin() + spare),
        owns_(info.m_manifold == nullptr) {}

  // Bullet's own makes the pair's manifold if it has none; then GJK adds a point only where the shapes lie within the
  // manifold's breaking distance (and the result's closest-point distance), and a manifold the pair owns is refreshed.
  // A pair whose manifold holds points is in touch nearly always, and goes to Bullet's own without being weighed. GJK
  // gives the same point, or none, for the same two places: a pair that lies where it lay when GJK last weighed it, to
  // the bit, is given that point again without asking.
  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    auto* manifold = const_cast<btPersistentManifold*>(getManifold());
    const bool ours = a->getCollisionShape() == first_shape_ && b->getCollisionShape() == second_shape_;
    if (manifold && ours && manifold->getNumContacts() == 0 &&
        Apart(a->getWorldTransform(), b->getWorldTransform(),
              manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold)) {
      result->setPersistentManifold(manifold);
      if (owns_) result->refreshContactPoints();
      return;
    }
    if (manifold && ours && Again(*a, *b, *result)) {
      result->setPersistentManifold(manifold);
      if (last_.Found) result->addContactPoint(last_.Normal, last_.Point, last_.Depth);
      if (owns_) result->refreshContactPoints();
      return;
    }
    last_.Kept = false;
    // A result of another kind may hear of points in ways that a copy of it would not pass on.
    if (!ours || typeid(*result) != typeid(btManifoldResult)) {
      btConvexConvexAlgorithm::processCollision(a, b, info, result);
      return;
    }
    Noting noting(*result);
    btConvexConvexAlgorithm::processCollision(a, b, info, &noting);
    static_cast<btManifoldResult&>(*result) = noting;
    if (noting.Given > 1) return;
    last_.PlaceA = a->getWorldTransform();
    last_.PlaceB = b->getWorldTransform();
    last_.Normal = noting.Normal;
    last_.Point = noting.Point;
    last_.Depth = noting.Depth;
    last_.Closest = result->m_closestPointDistanceThreshold;
    last_.Found = noting.Given == 1;
    last_.Kept = true;
  }

 private:
  // Whether the shapes lie apart along some axis by more than both margins, `beyond` and room for rounding: the
  // distance GJK finds between their points is never less than the gap along any axis.
  bool Apart(const btTransform& place_a, const btTransform& place_b, btScalar beyond) const {
    const btVector3 centre_a = place_a(first_.Middle());
    const btVector3 centre_b = place_b(second_.Middle());
    // GJK works about the point halfway between the two, which is rounded at the size of their places.
    const btVector3 far = centre_a.absolute() + centre_b.absolute();
    const btScalar reach = margins_ + beyond + btScalar(1e-3) + btScalar(1e-6) * (far.x() + far.y() + far.z());
    const auto clear = [reach](btScalar gap, btScalar span) {
      return gap - span > reach + btScalar(1e-4) * (gap + span);
    };
    return ApartAlongTheSides(place_a, place_b, centre_b - centre_a, clear) ||
           ApartAlongTheCentres(place_a, place_b, centre_b - centre_a, clear);
  }

  // Along the six axes of the inner boxes' sides.
  template <class Clear>
  bool ApartAlongTheSides(const btTransform& place_a, const btTransform& place_b, const btVector3& centres,
                          const Clear& clear) const {
    const btMatrix3x3& axes_a = place_a.getBasis();
    const btVector3 apart = centres * axes_a;                            // in the first's frame
    const btMatrix3x3 turn = axes_a.transposeTimes(place_b.getBasis());  // the second's axes, in the first's frame
    const btMatrix3x3 spans = turn.absolute();
    const btScalar* half_a = first_.HalfSize;
    const btVector3 half_b(second_.HalfSize[0], second_.HalfSize[1], second_.HalfSize[2]);
    for (int i = 0; i < 3; ++i) {
      if (clear(std::abs(apart[i]), half_a[i] + spans[i].dot(half_b))) return true;
    }
    for (int j = 0; j < 3; ++j) {
      const btScalar along = turn[0][j] * apart[0] + turn[1][j] * apart[1] + turn[2][j] * apart[2];
      const btScalar span = spans[0][j] * half_a[0] + spans[1][j] * half_a[1] + spans[2][j] * half_a[2] + half_b[j];
      if (clear(std::abs(along), span)) return true;
    }
    return false;
  }

  // Along the line between the boxes' centres, by the shapes' own points: a shape that its box fits loosely, turned
  // or tapered, is often told apart there.
  template <class Clear>
  bool ApartAlongTheCentres(const btTransform& place_a, const btTransform& place_b, const btVector3& centres,
                            const Clear& clear) const {
    const btScalar length = centres.length();
    if (!(length > btScalar(1e-3))) return false;
    const btVector3 along = centres / length;
    const auto& shape_a = *static_cast<const btConvexShape*>(first_shape_);
    const auto& shape_b = *static_cast<const btConvexShape*>(second_shape_);
    // How far each reaches towards the other, from its centre.
    const btScalar reach_a = along.dot(
        place_a.getBasis() * shape_a.localGetSupportVertexWithoutMarginNonVirtual(along * place_a.getBasis()) -
        place_a.getBasis() * first_.Middle());
    const btScalar reach_b = -along.dot(
        place_b.getBasis() * shape_b.localGetSupportVertexWithoutMarginNonVirtual(-along * place_b.getBasis()) -
        place_b.getBasis() * second_.Middle());
    return clear(length, reach_a + reach_b);
  }

  // Whether the pair lies where GJK last weighed it, every number of both places the same to the bit.
  bool Again(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
             const btManifoldResult& result) const {
    return last_.Kept && result.m_closestPointDistanceThreshold == last_.Closest &&
           std::memcmp(&a.getWorldTransform(), &last_.PlaceA, sizeof(btTransform)) == 0 &&
           std::memcmp(&b.getWorldTransform(), &last_.PlaceB, sizeof(btTransform)) == 0;
  }

  // What GJK was last given, and the point it gave.
  struct Last {
    btTransform PlaceA;
    btTransform PlaceB;
    btVector3 Normal;
    btVector3 Point;
    btScalar Depth;
    btScalar Closest;  // the result's closest-point distance
    bool Found;        // a point, or none
    bool Kept;
  };

  Last last_{};
  Core first_;
  Core second_;
  const btCollisionShape* first_shape_;
  const btCollisionShape* second_shape_;
  btScalar margins_;  // both shapes', and the spare distance
  bool owns_;         // the manifold, which Bullet's own makes at the first pass where it was handed none
};

}  // namespace

btDefaultCollisionConstructionInfo ConvexPairs::Settings() {
  btDefaultCollisionConstructionInfo settings;
  settings.m_customCollisionAlgorithmMaxElementSize = static_cast<int>((sizeof(Shortcut) + 15) / 16 * 16);
  return settings;
}

ConvexPairs::ConvexPairs(btCollisionConfiguration& configuration, float spare)
    : configuration_(configuration),
      general_(dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(
          configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE))),
      spare_(spare) {}

void ConvexPairs::Register(btCollisionDispatcher& dispatcher) {
  // The algorithms come from the configuration's pool, whose pieces must hold ours.
  if (!general_ || configuration_.getCollisionAlgorithmPool()->getElementSize() < static_cast<int>(sizeof(Shortcut))) {
    return;
  }
  constexpr int kKinds[] = {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                            SPHERE_SHAPE_PROXYTYPE};
  for (const int first : kKinds) {
    for (const int second : kKinds) {
      if (Rounded(first) && Rounded(second)) continue;
      if (configuration_.getCollisionAlgorithmCreateFunc(first, second) == general_) {
        dispatcher.registerCollisionCreateFunc(first, second, this);
      }
    }
  }
}

btCollisionAlgorithm* ConvexPairs::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                            const btCollisionObjectWrapper* a,
                                                            const btCollisionObjectWrapper* b) {
  const btCollisionShape& first = *a->getCollisionShape();
  const btCollisionShape& second = *b->getCollisionShape();
  // Perturbing the turns adds points beyond GJK's first.
  if (general_->m_numPerturbationIterations != 0 || !Plain(first) || !Plain(second) ||
      (Rounded(first.getShapeType()) && Rounded(second.getShapeType()))) {
    return general_->CreateCollisionAlgorithm(info, a, b);
  }
  return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Shortcut))) Shortcut(info, a, b, *general_, spare_);
}

}  // namespace motti
