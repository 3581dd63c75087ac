#include "platform/physics/internal/compound_pairs.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <cstdint>

namespace motti {
namespace {

// Bullet's algorithm for a compound against another shape, with the walk over the parts taken in one pass.
class Parts final : public btCompoundCollisionAlgorithm {
 public:
  using btCompoundCollisionAlgorithm::btCompoundCollisionAlgorithm;

  // A compound with a tree of its parts' boxes, more parts than a pass keeps track of, points sought within a
  // distance, or a callback that picks the parts goes Bullet's own way.
  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    const btCollisionObjectWrapper* own = m_isSwapped ? b : a;
    const btCollisionObjectWrapper* other = m_isSwapped ? a : b;
    const auto& compound = *static_cast<const btCompoundShape*>(own->getCollisionShape());
    if (compound.getDynamicAabbTree() || compound.getNumChildShapes() > kMostParts ||
        result->m_closestPointDistanceThreshold != 0 || gCompoundChildShapePairCallback) {
      btCompoundCollisionAlgorithm::processCollision(a, b, info, result);
      return;
    }
    if (compound.getUpdateRevision() != m_compoundShapeRevision) {
      removeChildAlgorithms();
      preallocateChildAlgorithms(a, b);
      m_compoundShapeRevision = compound.getUpdateRevision();
    }
    const int parts = m_childCollisionAlgorithms.size();
    if (parts == 0) return;

    // The points of the parts' own manifolds are refreshed first, as Bullet's walk does.
    btManifoldArray& manifolds = Manifolds();
    for (int i = 0; i < parts; ++i) {
      if (!m_childCollisionAlgorithms[i]) continue;
      manifolds.resize(0);
      m_childCollisionAlgorithms[i]->getAllContactManifolds(manifolds);
      for (int m = 0; m < manifolds.size(); ++m) {
        if (manifolds[m]->getNumContacts()) {
          result->setPersistentManifold(manifolds[m]);
          result->refreshContactPoints();
          result->setPersistentManifold(nullptr);
        }
      }
    }
    manifolds.resize(0);

    // The other side's box is the same for every part. With no distance sought, the test of the walk and the one
    // after it, which Bullet makes on the same boxes unwidened, agree: a part whose box misses is let go.
    btVector3 other_low;
    btVector3 other_high;
    other->getCollisionShape()->getAabb(other->getWorldTransform(), other_low, other_high);
    const btTransform& place = own->getWorldTransform();
    std::uint64_t meeting = 0;
    for (int i = 0; i < parts; ++i) {
      const btCollisionShape* part = compound.getChildShape(i);
      const btTransform& part_place = compound.getChildTransform(i);
      const btTransform world = place * part_place;
      btVector3 low;
      btVector3 high;
      part->getAabb(world, low, high);
      if (!TestAabbAgainstAabb2(low, high, other_low, other_high)) continue;
      meeting |= std::uint64_t{1} << i;
      btTransform before = part_place;
      if (own->m_preTransform) before = before * *own->m_preTransform;
      const btCollisionObjectWrapper wrap(own, part, own->getCollisionObject(), world, before, -1, i);
      if (!m_childCollisionAlgorithms[i]) {
        m_childCollisionAlgorithms[i] =
            m_dispatcher->findAlgorithm(&wrap, other, m_sharedManifold, BT_CONTACT_POINT_ALGORITHMS);
      }
      const btCollisionObjectWrapper* kept = nullptr;
      if (result->getBody0Internal() == own->getCollisionObject()) {
        kept = result->getBody0Wrap();
        result->setBody0Wrap(&wrap);
        result->setShapeIdentifiersA(-1, i);
      } else {
        kept = result->getBody1Wrap();
        result->setBody1Wrap(&wrap);
        result->setShapeIdentifiersB(-1, i);
      }
      m_childCollisionAlgorithms[i]->processCollision(&wrap, other, info, result);
      if (result->getBody0Internal() == own->getCollisionObject()) {
        result->setBody0Wrap(kept);
      } else {
        result->setBody1Wrap(kept);
      }
    }

    for (int i = 0; i < parts; ++i) {
      if (!m_childCollisionAlgorithms[i] || (meeting >> i & 1) != 0) continue;
      m_childCollisionAlgorithms[i]->~btCollisionAlgorithm();
      m_dispatcher->freeCollisionAlgorithm(m_childCollisionAlgorithms[i]);
      m_childCollisionAlgorithms[i] = nullptr;
    }
  }

 private:
  static constexpr int kMostParts = 64;

  // The manifolds of one part's algorithm at a time; a part's own walk, inside ours, only begins after them.
  static btManifoldArray& Manifolds() {
    static thread_local btManifoldArray manifolds;
    return manifolds;
  }
};

static_assert(sizeof(Parts) == sizeof(btCompoundCollisionAlgorithm), "the pool's pieces hold Bullet's own");

}  // namespace

CompoundPairs::CompoundPairs(btCollisionConfiguration& configuration) : configuration_(configuration) {}

void CompoundPairs::Register(btCollisionDispatcher& dispatcher) {
  const auto* walk = dynamic_cast<btCompoundCollisionAlgorithm::CreateFunc*>(
      configuration_.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
  const auto* swapped = dynamic_cast<btCompoundCollisionAlgorithm::SwappedCreateFunc*>(
      configuration_.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE));
  if (!walk || !swapped) return;
  // Two compounds without trees are walked by Bullet as a compound against any shape, the first walked.
  first_.Both = configuration_.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE);
  dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, &first_);
  for (int kind = 0; kind < MAX_BROADPHASE_COLLISION_TYPES; ++kind) {
    if (kind == COMPOUND_SHAPE_PROXYTYPE) continue;
    if (configuration_.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, kind) == walk) {
      dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, kind, &first_);
    }
    if (configuration_.getCollisionAlgorithmCreateFunc(kind, COMPOUND_SHAPE_PROXYTYPE) == swapped) {
      dispatcher.registerCollisionCreateFunc(kind, COMPOUND_SHAPE_PROXYTYPE, &second_);
    }
  }
}

btCollisionAlgorithm* CompoundPairs::Walk::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                    const btCollisionObjectWrapper* a,
                                                                    const btCollisionObjectWrapper* b) {
  const auto tree = [](const btCollisionObjectWrapper* side) {
    return static_cast<const btCompoundShape*>(side->getCollisionShape())->getDynamicAabbTree() != nullptr;
  };
  if (Both && a->getCollisionShape()->isCompound() && b->getCollisionShape()->isCompound() && (tree(a) || tree(b))) {
    return Both->CreateCollisionAlgorithm(info, a, b);
  }
  return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Parts))) Parts(info, a, b, Swapped);
}

}  // namespace motti
