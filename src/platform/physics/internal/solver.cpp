#include "platform/physics/internal/solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <type_traits>

#include "platform/core/workers.h"
#include "platform/core/world.h"

namespace motti {
namespace {

constexpr float kWorldReach = 20000;  // metres from the origin
constexpr int kMostForms = 30000;
constexpr float kDeepestPush = 0.3f;  // a deeper overlap parts no faster than this one
constexpr float kFeelingGap = 0.05f;  // contacts with the ground are prepared from this far
constexpr float kFirmGap = 0.01f;
constexpr float kRestingSpeed = 0.05f;
// Bodies in a piece of those that feel for the ground, shared over the helpers.
constexpr std::size_t kFeelersAPiece = 16;
// A hull of more points than a vehicle's feels the ground with each of them.
constexpr std::size_t kMostPointsWeighed = PlacedPoints::kMost;

const BodyState* BodyOf(const btCollisionObject& form) {
  return btRigidBody::upcast(&form) ? static_cast<BodyState*>(form.getUserPointer()) : nullptr;
}

// The collider behind one side of a contact; none for the ground.
ColliderState* ColliderOf(const btCollisionObject& form, int child) {
  const BodyState* body = BodyOf(form);
  if (!body) return static_cast<ColliderState*>(form.getUserPointer());
  return body->Solids[child >= 0 && child < std::ssize(body->Solids) ? child : 0];
}

// Whether two places are the same to the bit (not merely equal: a zero may differ in its sign).
bool SameBits(const btTransform& a, const btTransform& b) {
  const auto same = [](const btVector3& u, const btVector3& v) {
    return std::memcmp(&u, &v, 3 * sizeof(btScalar)) == 0;
  };
  const btMatrix3x3& p = a.getBasis();
  const btMatrix3x3& q = b.getBasis();
  return same(a.getOrigin(), b.getOrigin()) && same(p[0], q[0]) && same(p[1], q[1]) && same(p[2], q[2]);
}

// Whether two places are stored the same to the bit, their unused fourth lanes too: what a box was made from. The
// compiler compares the 64 bytes in a few loads, without a call.
bool SameStored(const btTransform& a, const btTransform& b) {
  static_assert(sizeof(btTransform) == 64);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

btTransform WithinBody(const ColliderState& collider) {
  const Pose& pose = collider.OfBody->Self().WorldPose();
  const Quat undo = Inverse(pose.Rotation);
  return ToBullet(Rotate(undo, collider.Placed.Centre - pose.Position) - collider.OfBody->Centre,
                  undo * collider.Placed.Rotation);
}

// Sets the centre of mass, and the size of the box around the colliders.
void Measure(BodyState& body) {
  body.Centre = kZero;
  Vec3 weighted = kZero;
  float volume = 0;
  Vec3 low(1e9f);
  Vec3 high(-1e9f);
  for (const ColliderState* collider : body.Solids) {
    const btTransform place = WithinBody(*collider);
    const Solid solid{FromBullet(place.getOrigin()), FromBullet(place.getRotation()), collider->Placed.HalfSize,
                      collider->Placed.Radius};
    const Vec3 half = solid.HalfSize + solid.Radius;
    volume += half.x * half.y * half.z;
    weighted += solid.Centre * (half.x * half.y * half.z);
    low = glm::min(low, solid.Centre - solid.Reach());
    high = glm::max(high, solid.Centre + solid.Reach());
  }
  body.Centre = body.Settings.CentreOfMass.value_or(volume > 0 ? weighted / volume : kZero);
  body.Extent = volume > 0 ? high - low : Vec3(1);
}

template <class Visit>
void ForEachContact(btDispatcher& dispatcher, const btCollisionObject& ground, Visit visit) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getBody1() == &ground) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      btManifoldPoint& point = manifold.getContactPoint(j);
      visit(*ColliderOf(*manifold.getBody0(), point.m_index0), *ColliderOf(*manifold.getBody1(), point.m_index1),
            point);
    }
  }
}

}  // namespace

// Layers are applied here, where the parts of a compound are known one by one.
//
// The pairs' contacts are found by several threads. A pair's algorithm and manifolds are its own; what the pairs share
// is the list of manifolds, whose order is the order of the solver's contacts, and the pools that algorithms and
// manifolds come from. While the pairs are shared out, the pools are taken in turn, and a manifold that a pair makes or
// releases is only noted in its piece's book; afterwards the books are applied to the list in the pairs' order, which
// leaves it as one thread taking the pairs in turn would. The pair cache's order, sweep-and-prune's, is not touched.
class Solver::Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration& configuration, const LayerTable& layers, Workers& workers)
      : btCollisionDispatcher(&configuration), layers_(layers), workers_(workers) {}

  btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                      btPersistentManifold* shared, ebtDispatcherQueryType query) override {
    const auto* first = static_cast<const ColliderState*>(a->getCollisionShape()->getUserPointer());
    const auto* second = static_cast<const ColliderState*>(b->getCollisionShape()->getUserPointer());
    if (!first || !second || layers_.Meet(*first, *second)) {
      return btCollisionDispatcher::findAlgorithm(a, b, shared, query);
    }
    return new (allocateCollisionAlgorithm(sizeof(btEmptyAlgorithm)))
        btEmptyAlgorithm(btCollisionAlgorithmConstructionInfo(this, 0));
  }

  void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override {
    DispatchAll(cache, info, dispatcher, [] {});
  }

  // As Bullet's, but the frame's thread calls meanwhile() while the helpers begin on the pairs (first, without them):
  // work that touches nothing the pairs touch.
  template <class Meanwhile>
  void DispatchAll(btOverlappingPairCache* cache, const btDispatcherInfo& info, btDispatcher* dispatcher,
                   const Meanwhile& meanwhile) {
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    const auto count = static_cast<std::size_t>(pairs.size());
    if (workers_.Helpers() == 0 || count < kFewestSharedPairs ||
        info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE || info.m_deterministicOverlappingPairs ||
        BulletCallsBack()) {
      meanwhile();
      btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
      return;
    }
    const std::size_t pieces = (count + kPairsAPiece - 1) / kPairsAPiece;
    if (books_.size() < pieces) books_.resize(pieces);
    const btNearCallback near = getNearCallback();
    workers_.Share(
        count, kPairsAPiece,
        [&](std::size_t begin, std::size_t end) {
          book_ = &books_[begin / kPairsAPiece];
          for (std::size_t i = begin; i < end; ++i) near(pairs[static_cast<int>(i)], *this, info);
          book_ = nullptr;
        },
        meanwhile);
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      for (const auto& [manifold, made] : books_[piece]) {
        if (made) {
          manifold->m_index1a = m_manifoldsPtr.size();
          m_manifoldsPtr.push_back(manifold);
        } else {
          btCollisionDispatcher::releaseManifold(manifold);
        }
      }
      books_[piece].clear();
    }
  }

  // While the pairs are shared out, Bullet's own makes the manifold and lists it, and is then undone in the list.
  btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!book_) return btCollisionDispatcher::getNewManifold(a, b);
    btPersistentManifold* made = nullptr;
    {
      const std::lock_guard lock(pools_);
      made = btCollisionDispatcher::getNewManifold(a, b);
      m_manifoldsPtr.pop_back();
    }
    book_->push_back({made, true});
    return made;
  }

  // The manifold is cleared, unlisted and freed when the books are applied: until then no pair reads it.
  void releaseManifold(btPersistentManifold* manifold) override {
    if (!book_) return btCollisionDispatcher::releaseManifold(manifold);
    book_->push_back({manifold, false});
  }

  void* allocateCollisionAlgorithm(int size) override {
    if (!book_) return btCollisionDispatcher::allocateCollisionAlgorithm(size);
    const std::lock_guard lock(pools_);
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
  }

  void freeCollisionAlgorithm(void* algorithm) override {
    if (!book_) return btCollisionDispatcher::freeCollisionAlgorithm(algorithm);
    const std::lock_guard lock(pools_);
    btCollisionDispatcher::freeCollisionAlgorithm(algorithm);
  }

 private:
  // Below this many pairs, sharing them out costs more than it saves.
  static constexpr std::size_t kFewestSharedPairs = 48;
  static constexpr std::size_t kPairsAPiece = 8;

  struct Change {
    btPersistentManifold* Manifold;
    bool Made;  // or released
  };

  // Bullet calls these from within a pair's processing, if they are set; we set none. Apart from them, the narrow
  // phase of our shapes touches nothing shared but through the dispatcher: its only counters are bumped by the
  // clipping of polyhedra, which no shape of ours asks for, and only the pairs of concave shapes and of compounds
  // with trees of their parts time themselves in its profiler, and ours are neither.
  static bool BulletCallsBack() {
    return gContactAddedCallback || gContactProcessedCallback || gContactDestroyedCallback || gContactStartedCallback ||
           gContactEndedCallback || gCompoundChildShapePairCallback || gCompoundCompoundChildShapePairCallback;
  }

  const LayerTable& layers_;
  Workers& workers_;
  std::mutex pools_;                        // the pools of algorithms and manifolds, while the pairs are shared out
  std::vector<std::vector<Change>> books_;  // each piece's makings and releases, in its pairs' order
  // The book of the piece that this thread is processing; none outside the shared pass.
  static thread_local std::vector<Change>* book_;
};

thread_local std::vector<Solver::Dispatcher::Change>* Solver::Dispatcher::book_ = nullptr;

// Keeps children from pushing their parents.
class Solver::PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (!BodyOf(*first)) std::swap(first, second);
    const BodyState* body = BodyOf(*first);
    if (!body || body->Solids.empty()) return false;

    if (const BodyState* other = BodyOf(*second)) {
      return !other->Solids.empty() && !other->Self().IsWithin(body->Self()) && !body->Self().IsWithin(other->Self());
    }
    const ColliderState& fixture = *ColliderOf(*second, 0);
    if (fixture.Self().IsWithin(body->Self())) return false;
    return !fixture.OfBody || !fixture.OfBody->IsRigid() || body->Self().IsWithin(fixture.OfBody->Self());
  }
};

// Bullet walks all its objects to number the bodies for its islands, though only bodies join islands: a fixture is
// immovable to it and keeps the tag that says so. These walks take the rigid bodies alone, in the order of Bullet's
// list of objects, so that every body gets the number it would get there.
class Solver::Islands final : public btSimulationIslandManager {
 public:
  explicit Islands(const std::vector<btCollisionObject*>& bodies) : bodies_(bodies) {}

  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    int index = 0;
    for (btCollisionObject* body : bodies_) {
      if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
      body->setHitFraction(1);
      body->setCompanionId(-1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  // Lists the bodies island by island: the first part of Bullet's building of the islands, which reads only what the
  // pairs joined, nothing that finding the contacts changes. BuildAndProcess() must follow, in place of Bullet's own.
  void Sort() { getUnionFind().sortIslands(); }

  // Bullet's building and processing of split islands, call for call, but that the islands were sorted beforehand.
  void BuildAndProcess(btDispatcher& dispatcher, btCollisionWorld& world, IslandCallback& callback) {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    btUnionFind& found = getUnionFind();
    const int elements = found.getNumElements();
    const auto island_end = [&](int start) {
      int end = start + 1;
      while (end < elements && found.getElement(end).m_id == found.getElement(start).m_id) ++end;
      return end;
    };
    // An island sleeps only once none of its bodies wants to stay awake, and then all of them do.
    for (int start = 0, end = 0; start < elements; start = end) {
      end = island_end(start);
      const int island = found.getElement(start).m_id;
      bool all_sleeping = true;
      for (int i = start; i < end && all_sleeping; ++i) {
        const btCollisionObject& body = *objects[found.getElement(i).m_sz];
        if (body.getIslandTag() != island) continue;
        const int state = body.getActivationState();
        all_sleeping = state != ACTIVE_TAG && state != DISABLE_DEACTIVATION;
      }
      for (int i = start; i < end; ++i) {
        btCollisionObject& body = *objects[found.getElement(i).m_sz];
        if (body.getIslandTag() != island) continue;
        if (all_sleeping) {
          body.setActivationState(ISLAND_SLEEPING);
        } else if (body.getActivationState() == ISLAND_SLEEPING) {
          body.setActivationState(WANTS_DEACTIVATION);
          body.setDeactivationTime(0);
        }
      }
    }
    keyed_.resize(0);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject* a = manifold->getBody0();
      const btCollisionObject* b = manifold->getBody1();
      if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) continue;
      if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) {
        b->activate();
      }
      if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) {
        a->activate();
      }
      if (dispatcher.needsResponse(a, b)) keyed_.push_back({IslandOf(*manifold), manifold});
    }
    // Bullet's own sort, which reads each manifold's bodies at every comparison: sorting by the same keys, taken
    // once, swaps the same manifolds in the same order.
    keyed_.quickSort([](const Keyed& a, const Keyed& b) { return a.Island < b.Island; });
    const int count = keyed_.size();
    manifolds_.resize(count);
    for (int i = 0; i < count; ++i) manifolds_[i] = keyed_[i].Manifold;
    for (int start = 0, end = 0, first = 0; start < elements; start = end) {
      end = island_end(start);
      const int island = found.getElement(start).m_id;
      bool sleeping = true;
      bodies_met_.resize(0);
      for (int i = start; i < end; ++i) {
        btCollisionObject* body = objects[found.getElement(i).m_sz];
        bodies_met_.push_back(body);
        if (body->isActive()) sleeping = false;
      }
      int last = first;
      while (last < count && keyed_[last].Island == island) ++last;
      if (!sleeping) {
        callback.processIsland(&bodies_met_[0], bodies_met_.size(), last > first ? &manifolds_[first] : nullptr,
                               last - first, island);
      }
      first = last;
    }
  }

  void storeIslandActivationState(btCollisionWorld* /*world*/) override {
    int index = 0;
    for (btCollisionObject* body : bodies_) {
      if (body->isStaticOrKinematicObject()) {
        body->setIslandTag(-1);
        body->setCompanionId(-2);
        continue;
      }
      body->setIslandTag(getUnionFind().find(index));
      getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
      body->setCompanionId(-1);
      ++index;
    }
  }

 private:
  // The island of a manifold is that of its first body, or if that is immovable, of its second.
  static int IslandOf(const btPersistentManifold& manifold) {
    const int first = manifold.getBody0()->getIslandTag();
    return first >= 0 ? first : manifold.getBody1()->getIslandTag();
  }

  struct Keyed {
    int Island;
    btPersistentManifold* Manifold;
  };

  const std::vector<btCollisionObject*>& bodies_;
  btAlignedObjectArray<Keyed> keyed_;
  btAlignedObjectArray<btPersistentManifold*> manifolds_;  // of the awake islands, by island
  btAlignedObjectArray<btCollisionObject*> bodies_met_;    // of the island at hand
};

// Gathers the awake islands into batches as Bullet's own solving does, each closed once it holds more manifolds than
// the least batch, the last however small. A batch is solved as one group, and that is part of the result: a group
// iterates until the residual of all it holds is zero, so the same islands in other groups would move otherwise.
class Solver::Batches final : public btSimulationIslandManager::IslandCallback {
 public:
  struct Batch {
    int FirstBody;
    int Bodies;
    int FirstManifold;
    int Manifolds;
    int Points;  // the contacts among its manifolds, which set what solving it costs
  };

  void Begin(int least) {
    least_ = least;
    bodies_.clear();
    manifolds_.clear();
    made_.clear();
    open_ = {};
  }

  void processIsland(btCollisionObject** bodies, int body_count, btPersistentManifold** manifolds, int manifold_count,
                     int /*island*/) override {
    bodies_.insert(bodies_.end(), bodies, bodies + body_count);
    manifolds_.insert(manifolds_.end(), manifolds, manifolds + manifold_count);
    open_.Bodies += body_count;
    open_.Manifolds += manifold_count;
    // Bullet has just read each manifold's bodies, which lie beside its count of points.
    for (int i = 0; i < manifold_count; ++i) open_.Points += manifolds[i]->getNumContacts();
    if (open_.Manifolds > least_) Close();
  }

  // Closes the last batch, and lists the batches from the dearest down, so that the dearest are begun first and the
  // cheapest fill the gaps at the end. A batch's cost follows its points, not its manifolds: many manifolds of resting
  // bodies hold none.
  std::span<const Batch> Made() {
    if (open_.Bodies > 0 || open_.Manifolds > 0) Close();
    std::ranges::sort(made_, std::ranges::greater{}, [](const Batch& batch) { return batch.Points; });
    return made_;
  }

  int Manifolds() const { return static_cast<int>(manifolds_.size()); }

  void Solve(const Batch& batch, btConstraintSolver& solver, const btContactSolverInfo& settings,
             btDispatcher& dispatcher) {
    solver.solveGroup(bodies_.data() + batch.FirstBody, batch.Bodies, manifolds_.data() + batch.FirstManifold,
                      batch.Manifolds, nullptr, 0, settings, nullptr, &dispatcher);
  }

 private:
  void Close() {
    made_.push_back(open_);
    open_ = {.FirstBody = static_cast<int>(bodies_.size()), .FirstManifold = static_cast<int>(manifolds_.size())};
  }

  std::vector<btCollisionObject*> bodies_;
  std::vector<btPersistentManifold*> manifolds_;
  std::vector<Batch> made_;
  Batch open_{};
  int least_ = 0;
};

class Solver::Dynamics final : public btDiscreteDynamicsWorld {
 public:
  // Bodies fetched ahead in a loop over them.
  static constexpr std::size_t kAhead = 4;

  explicit Dynamics(Solver& solver)
      : btDiscreteDynamicsWorld(solver.dispatcher_.get(), &solver.broadphase_, &solver.impulses_,
                                &solver.configuration_),
        ground_(solver.ground_),
        broadphase_(solver.broadphase_),
        workers_(solver.workers_),
        dispatcher_(*solver.dispatcher_) {
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
  }

  // Bullet's single step, call for call, but that the bodies' motion is foretold and their boxes moved while the
  // helpers begin on `feel`, which writes only the footings and what each collider stands on, and reads of Bullet only
  // the bodies' poses and speeds, which neither changes: our damping is 0.
  template <class Feel>
  void Step(std::size_t feelers, const Feel& feel) {
    btDispatcherInfo& info = getDispatchInfo();
    info.m_timeStep = kStepTime;
    info.m_stepCount = 0;
    info.m_debugDraw = getDebugDrawer();
    const auto meanwhile = [&] {
      predictUnconstraintMotion(kStepTime);
      createPredictiveContacts(kStepTime);
      updateAabbs();
      computeOverlappingPairs();
    };
    // A single piece is not worth waking the helpers for.
    if (feelers <= kFeelersAPiece) {
      meanwhile();
      if (feelers > 0) feel(0, feelers);
    } else {
      workers_.Share(feelers, kFeelersAPiece, feel, meanwhile);
    }
    // Where the batches are shared out, the islands are found and sorted while the helpers find the contacts.
    sorted_ = SharesBatches(getSolverInfo());
    DispatchContacts([&] {
      calculateSimulationIslands();
      if (sorted_) islands_.Sort();
    });
    getSolverInfo().m_timeStep = kStepTime;
    solveConstraints(getSolverInfo());
    integrateTransforms(kStepTime);
    updateActions(kStepTime);
    updateActivationState(kStepTime);
  }

  void Add(btCollisionObject& fixture) { addCollisionObject(&fixture); }
  void Add(btRigidBody& body) {
    StateOf(body).Boxed.Kept = false;  // the box is made as it is added, from where it is alone
    addRigidBody(&body);
    if (body.isInWorld()) bodies_.push_back(&body);  // last in Bullet's list
  }
  // Bullet fills the gap with the last of its list.
  void Remove(btCollisionObject& object) {
    btCollisionObject* last = m_collisionObjects[m_collisionObjects.size() - 1];
    const int gap = object.getWorldArrayIndex();
    removeCollisionObject(&object);
    if (btRigidBody::upcast(&object)) std::erase(bodies_, &object);
    if (last == &object || !btRigidBody::upcast(last)) return;
    bodies_.pop_back();
    bodies_.insert(std::ranges::upper_bound(bodies_, gap, {}, &btCollisionObject::getWorldArrayIndex), last);
  }

  // Only a rigid body can wake; a fixture is asleep from the start. A body's box is made from its shape, where it is
  // and where it is foretold to be: one that lies where it lay and is foretold where it was, to the bit, when its box
  // was last made, keeps that box (over a quarter of the awake). The broadphase's handle, the shape and the poses
  // kept of the bodies to come are fetched ahead.
  void updateAabbs() override {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      if (i + kAhead < bodies_.size()) {
        const btCollisionObject& ahead = *bodies_[i + kAhead];
        __builtin_prefetch(ahead.getBroadphaseHandle(), 1);
        __builtin_prefetch(ahead.getCollisionShape());
        __builtin_prefetch(&StateOf(ahead).Boxed);
      }
      btCollisionObject& body = *bodies_[i];
      if (!body.isActive()) continue;
      auto& boxed = StateOf(body).Boxed;
      if (boxed.Kept && SameStored(boxed.Where, body.getWorldTransform()) &&
          SameStored(boxed.Foretold, body.getInterpolationWorldTransform())) {
        continue;
      }
      GiveBox(body);
      boxed = {body.getWorldTransform(), body.getInterpolationWorldTransform(), true};
    }
  }

  // As Bullet's world gives a form its box in the broadphase (`updateSingleAabb`), the box made without asking the
  // shape where it is of a kind that `FormBox` knows. One too large to move is left to Bullet's world, which switches
  // it off.
  void GiveBox(btCollisionObject& form) {
    const bool swept = getDispatchInfo().m_useContinuous &&
                       form.getInternalType() == btCollisionObject::CO_RIGID_BODY && !form.isStaticOrKinematicObject();
    btVector3 low;
    btVector3 high;
    if (!FormBox(form, swept, low, high)) return updateSingleAabb(&form);
    broadphase_.setAabb(form.getBroadphaseHandle(), low, high, m_dispatcher1);
  }

  // As Bullet's own, less the work whose results nothing reads: a body asleep keeps its pose and its bounds, so its
  // motion is not foretold; and a damping of 0 (ours is drag, applied before the step) leaves every speed as it was.
  void predictUnconstraintMotion(btScalar step) override {
    for (btRigidBody* body : Bodies()) {
      if (body->isStaticOrKinematicObject()) continue;
      if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0) body->applyDamping(step);
      if (body->isActive()) body->predictIntegratedTransform(step, body->getInterpolationWorldTransform());
    }
  }

  // Only a body swept for fast motion makes such contacts, and ours are never swept: of the rest, Bullet foretells
  // the motion and drops it.
  void createPredictiveContacts(btScalar step) override {
    releasePredictiveContacts();
    for (btRigidBody*& body : Bodies()) {
      body->setHitFraction(1);
      if (body->getCcdSquareMotionThreshold() != 0) createPredictiveContactsInternal(&body, 1, step);
    }
  }

  // Bullet solves its batches one after another; they are solved here beside each other, each by a solver of its
  // own, to the same numbers. A batch writes only its own bodies, which are in no other island, and its own
  // manifolds; the fixtures and the ground that several islands touch are immovable to a solver, which gives them all
  // one body of its own and writes nothing to them (our Bullet bodies are never kinematic: a kinematic body is made
  // of fixtures); and a solver keeps nothing from one group to the next that changes its numbers. Without joints,
  // which may tie islands together, and with Bullet's settings for islands, as here. Bullet's solver bumps a global
  // count of its split impulses from the helpers: statistics that nothing reads.
  void solveConstraints(btContactSolverInfo& settings) override {
    if (!std::exchange(sorted_, false)) {
      btDiscreteDynamicsWorld::solveConstraints(settings);
      return;
    }
    batches_.Begin(settings.m_minimumSolverBatchSize);
    islands_.BuildAndProcess(*getDispatcher(), *this, batches_);
    const std::span<const Batches::Batch> made = batches_.Made();
    if (made.empty()) return;
    while (solvers_.size() < made.size()) solvers_.push_back(std::make_unique<Impulses>());
    const auto solve = [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) batches_.Solve(made[i], *solvers_[i], settings, *getDispatcher());
    };
    // Less than a full batch besides the largest pays no helper for its start and for the bodies' crossing between
    // the cores' caches.
    if (batches_.Manifolds() - std::ranges::max(made, {}, &Batches::Batch::Manifolds).Manifolds <
        settings.m_minimumSolverBatchSize) {
      solve(0, made.size());
    } else {
      workers_.Share(made.size(), 1, solve);
    }
  }

  // As Bullet's, body by body, but fetching ahead what moving the bodies to come reads and writes: the helpers that
  // solved them wrote it last, and it waits on their caches.
  void integrateTransforms(btScalar step) override {
    if (m_applySpeculativeContactRestitution) return btDiscreteDynamicsWorld::integrateTransforms(step);
    const std::span<btRigidBody*> bodies = Bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      if (i + kAhead < bodies.size()) {
        const btRigidBody& ahead = *bodies[i + kAhead];
        __builtin_prefetch(&ahead.getWorldTransform(), 1);
        __builtin_prefetch(&ahead.getWorldTransform().getOrigin(), 1);
        __builtin_prefetch(&ahead.getInterpolationWorldTransform().getOrigin(), 1);
        __builtin_prefetch(&ahead.getInvInertiaTensorWorld(), 1);
        __builtin_prefetch(&ahead.getLinearVelocity(), 1);
        __builtin_prefetch(&ahead.getAngularVelocity(), 1);
      }
      integrateTransformsInternal(&bodies[i], 1, step);
    }
  }

  bool SharesBatches(const btContactSolverInfo& settings) const {
    return workers_.Helpers() > 0 && m_constraints.size() == 0 && m_islandManager->getSplitIslands() &&
           settings.m_minimumSolverBatchSize > 1 && !getDispatchInfo().m_deterministicOverlappingPairs;
  }

  // The rest of Bullet's discrete collision detection, once the boxes are moved: the pairs' contacts.
  template <class Meanwhile>
  void DispatchContacts(const Meanwhile& meanwhile) {
    dispatcher_.DispatchAll(getBroadphase()->getOverlappingPairCache(), getDispatchInfo(), &dispatcher_, meanwhile);
    ForEachContact(*getDispatcher(), ground_, [](ColliderState& a, ColliderState& b, btManifoldPoint& point) {
      point.m_combinedFriction = std::min(a.Friction, b.Friction);
      point.m_distance1 = std::max(point.m_distance1, -kDeepestPush);
    });
  }

 private:
  static BodyState& StateOf(const btCollisionObject& body) { return *static_cast<BodyState*>(body.getUserPointer()); }

  // Bullet's rigid bodies, in the order of its list of objects.
  std::vector<btCollisionObject*> bodies_;
  Islands islands_{bodies_};

  std::span<btRigidBody*> Bodies() {
    if (m_nonStaticRigidBodies.size() == 0) return {};
    return {&m_nonStaticRigidBodies[0], static_cast<std::size_t>(m_nonStaticRigidBodies.size())};
  }

  const btCollisionObject& ground_;
  BoxSweep& broadphase_;
  Workers& workers_;
  Dispatcher& dispatcher_;
  Batches batches_;
  bool sorted_ = false;                             // the islands, for sharing out the batches
  std::vector<std::unique_ptr<Impulses>> solvers_;  // one for each batch
};

Solver::Solver(const LayerTable& layers, const ColliderIndex& index)
    : layers_(layers),
      index_(index),
      workers_(Use<Workers>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_, layers, workers_)),
      filter_(std::make_unique<PairFilter>()),
      broadphase_(ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostForms),
      dynamics_(std::make_unique<Dynamics>(*this)) {
  convex_pairs_.Register(*dispatcher_);
  compound_pairs_.Register(*dispatcher_);
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  dynamics_->setGravity(ToBullet(kZero));
  dynamics_->setForceUpdateAllAabbs(false);
  btContactSolverInfo& settings = dynamics_->getSolverInfo();
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Every overlap is undone by moving the bodies, which gives them no speed.
  settings.m_splitImpulsePenetrationThreshold = 0;
  ground_.setCollisionShape(&no_shape_);
  ground_.setActivationState(ISLAND_SLEEPING);
}

Solver::~Solver() = default;

void Solver::MakeConvex(ColliderState& collider) {
  const Solid& solid = collider.Placed;
  if (collider.Form.Kind == Shape::Form::kHull) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vec3 point : collider.Form.Points) hull->addPoint(ToBullet(point * collider.Scale), false);
    hull->setMargin(0.02f);
    hull->recalcLocalAabb();
    collider.Convex = std::move(hull);
  } else if (solid.Radius == 0) {
    collider.Convex = std::make_unique<btBoxShape>(ToBullet(solid.HalfSize));
  } else if (solid.IsSphere()) {
    collider.Convex = std::make_unique<btSphereShape>(solid.Radius);
  } else {
    collider.Convex = std::make_unique<btCapsuleShape>(solid.Radius, 2 * solid.HalfSize.y);
  }
  collider.Convex->setUserPointer(&collider);
}

void Solver::AddFixture(ColliderState& collider) {
  collider.Fixture = std::make_unique<btCollisionObject>();
  collider.Fixture->setCollisionShape(collider.Convex.get());
  collider.Fixture->setWorldTransform(ToBullet(collider.Placed.Centre, collider.Placed.Rotation));
  collider.Fixture->setActivationState(ISLAND_SLEEPING);
  collider.Fixture->setUserPointer(&collider);
  dynamics_->Add(*collider.Fixture);
}

void Solver::MoveFixture(ColliderState& collider) {
  collider.Fixture->setWorldTransform(ToBullet(collider.Placed.Centre, collider.Placed.Rotation));
  dynamics_->GiveBox(*collider.Fixture);
}

void Solver::RemoveFixture(ColliderState& collider) {
  if (collider.Fixture) dynamics_->Remove(*std::exchange(collider.Fixture, nullptr));
}

void Solver::AddRigid(BodyState& body) {
  Measure(body);
  const auto* only = body.Solids.size() == 1 ? body.Solids[0] : nullptr;
  if (only && &only->Self() == &body.Self() && only->Form.Rotation == kUnturned && !body.Settings.CentreOfMass) {
    body.Rigid.setCollisionShape(only->Convex.get());
  } else if (body.Solids.empty()) {
    body.Rigid.setCollisionShape(&no_shape_);
  } else {
    body.Compound = std::make_unique<btCompoundShape>(false);
    for (ColliderState* collider : body.Solids) {
      if (&collider->Self() != &body.Self())
        collider->Child = static_cast<std::int16_t>(body.Compound->getNumChildShapes());
      body.Compound->addChildShape(WithinBody(*collider), collider->Convex.get());
    }
    body.Rigid.setCollisionShape(body.Compound.get());
  }
  body.Rigid.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  MoveRigid(body);
  UpdateMass(body);
  dynamics_->Add(body.Rigid);
  for (ColliderState* collider : body.Solids) collider->Footing = dispatcher_->getNewManifold(&body.Rigid, &ground_);
}

void Solver::RemoveRigid(BodyState& body) {
  for (ColliderState* collider : body.Solids) {
    if (collider->Footing) dispatcher_->releaseManifold(std::exchange(collider->Footing, nullptr));
    collider->Child = -1;
  }
  if (body.Rigid.isInWorld()) dynamics_->Remove(body.Rigid);
  if (reshaped_ == &body) reshaped_ = nullptr;
  body.Compound.reset();
}

void Solver::UpdateMass(BodyState& body) {
  const BodySettings& settings = body.Settings;
  const Vec3 squares = body.Extent * body.Extent;
  const Vec3 of_box = Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) * (settings.Mass / 12);
  const Frozen& frozen = settings.Constraints;
  const Vec3 may_turn(!frozen.Pitch, !frozen.Heading, !frozen.Roll);
  // Bullet takes an inertia of 0 for an infinite one.
  body.Rigid.setMassProps(settings.Mass, ToBullet(settings.Inertia.value_or(of_box) * may_turn));
  body.Rigid.setLinearFactor(btVector3(!frozen.MoveX, !frozen.MoveY, !frozen.MoveZ));
  body.Rigid.updateInertiaTensor();
}

void Solver::MoveRigid(BodyState& body) {
  body.Known = body.Self().WorldPose();
  const Vec3 centre = body.Known.Position + Rotate(body.Known.Rotation, body.Centre);
  body.Rigid.setCenterOfMassTransform(ToBullet(centre, body.Known.Rotation));
  body.Rigid.activate(true);
}

// The box around a compound's parts is taken afresh from all of them, so taking it once after the last of a run of
// its parts, however many have moved, gives the box that taking it after each would leave: nothing reads it in
// between, and the step takes whatever box is still due.
void Solver::MovePart(ColliderState& collider) {
  BodyState* body = collider.OfBody;
  const btTransform within = WithinBody(collider);
  // A part carried along by its body often lies where it lay within it to the bit, and then neither it nor the box
  // around all the parts changes.
  if (SameBits(within, body->Compound->getChildTransform(collider.Child))) return;
  body->Compound->updateChildTransform(collider.Child, within, false);
  if (body != reshaped_) TakeReshapedBox();
  reshaped_ = body;
}

void Solver::TakeReshapedBox() {
  if (!reshaped_) return;
  reshaped_->Compound->recalculateLocalAabb();
  std::exchange(reshaped_, nullptr)->Boxed.Kept = false;
}

// The awake bodies feel for the ground in pieces shared over the helpers. Each collider rewrites only its own footing
// and what it stands on (Bullet's adding a point to a manifold touches that manifold alone), and each piece keeps its
// own list of trunks. All of them read the ground's pose, which is brought up to date here first.
void Solver::Step(std::span<BodyState* const> awake) {
  TakeReshapedBox();
  for (const ColliderState* ground : index_.Grounds()) ground->Ground->Origin();
  trunks_.resize(std::max(trunks_.size(), (awake.size() + kFeelersAPiece - 1) / kFeelersAPiece));
  dynamics_->Step(awake.size(), [&](std::size_t begin, std::size_t end) {
    std::vector<Trunk>& trunks = trunks_[begin / kFeelersAPiece];
    for (BodyState* body : awake.subspan(begin, end - begin)) {
      for (ColliderState* collider : body->Solids) FeelGround(*collider, trunks);
    }
  });
}

void Solver::Touches(std::span<BodyState* const> bodies, std::vector<Touch>& touches) const {
  touches.clear();
  const auto add = [&](ColliderState& a, ColliderState& b, const btManifoldPoint& point) {
    touches.push_back({&a, &b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB),
                       point.m_distance1 < kFirmGap || point.m_appliedImpulse > 0});
  };
  ForEachContact(*dispatcher_, ground_, [&](ColliderState& a, ColliderState& b, const btManifoldPoint& point) {
    if (a.WantsHits() || b.WantsHits()) add(a, b, point);
  });
  // A collider's footing is asked once whether either end listens, not once for each of its points.
  for (const BodyState* body : bodies) {
    for (ColliderState* collider : body->Solids) {
      const btPersistentManifold* footing = collider->Footing;
      if (!footing || footing->getNumContacts() == 0 || !collider->StandsOn) continue;
      ColliderState& ground = collider->StandsOn->State();
      if (!collider->WantsHits() && !ground.WantsHits()) continue;
      for (int i = 0; i < footing->getNumContacts(); ++i) add(*collider, ground, footing->getContactPoint(i));
    }
  }
}

std::uint64_t Solver::ContactsHash() const {
  std::uint64_t hash = 0;
  const auto mix = [&](auto value) {
    if constexpr (std::is_floating_point_v<decltype(value)>) {
      hash = Generator(hash ^ std::bit_cast<std::uint32_t>(value)).Next();
    } else {
      hash = Generator(hash ^ static_cast<std::uint32_t>(value)).Next();
    }
  };
  const auto mix_vector = [&](const btVector3& vector) {
    for (int axis = 0; axis < 3; ++axis) mix(vector[axis]);
  };
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    for (const btCollisionObject* side : {manifold.getBody0(), manifold.getBody1()}) {
      const ColliderState* collider = ColliderOf(*side, 0);
      mix(collider ? collider->Serial : 0);
    }
    mix(manifold.m_index1a - i);
    mix(manifold.getNumContacts());
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      for (const btVector3* vector :
           {&point.m_localPointA, &point.m_localPointB, &point.m_positionWorldOnA, &point.m_positionWorldOnB,
            &point.m_normalWorldOnB, &point.m_lateralFrictionDir1, &point.m_lateralFrictionDir2}) {
        mix_vector(*vector);
      }
      for (float value : {point.m_distance1, point.m_combinedFriction, point.m_combinedRestitution,
                          point.m_appliedImpulse, point.m_appliedImpulseLateral1, point.m_appliedImpulseLateral2}) {
        mix(value);
      }
      for (int value : {point.m_partId0, point.m_partId1, point.m_index0, point.m_index1, point.m_lifeTime,
                        point.m_contactPointFlags}) {
        mix(value);
      }
    }
  }
  return hash;
}

void Solver::FeelTrunks(ColliderState& collider, const Terrain& terrain, Vec3 origin, float reach,
                        const auto& add_contact, std::vector<Trunk>& trunks) const {
  const Solid& solid = collider.Placed;
  trunks.clear();
  terrain.FindTrunks(origin, solid.Centre, solid.Radius + reach, trunks);
  for (const Trunk& trunk : trunks) {
    const Vec3 away = Level(solid.Centre - trunk.Foot);
    const float gap = Length(away) - trunk.Radius - solid.Radius;
    if (gap > reach || solid.Centre.y > trunk.Foot.y + trunk.Height) continue;
    // A trunk is smooth, and meets a walker like the bow of a boat, so that he slides round it even from head on.
    const Vec3 heading = Normalised(Level(collider.OfBody->Velocity()));
    const Vec3 aside = Cross(kUp, heading) * std::copysign(1.0f, Dot(away, Cross(kUp, heading)));
    const bool head_on = Dot(Normalised(away), heading) < -0.5f;
    const Vec3 normal = Normalised(head_on ? aside * 0.87f - heading * 0.5f : away + kRight * 1e-3f);
    add_contact(solid.Centre - normal * solid.Radius, normal, std::max(gap, -kDeepestPush), 0.0f);
  }
}

void Solver::FeelGround(ColliderState& collider, std::vector<Trunk>& trunks) const {
  btPersistentManifold& footing = *collider.Footing;
  std::array<std::pair<int, float>, MANIFOLD_CACHE_SIZE> last_impulses;
  const int lasts = footing.getNumContacts();
  for (int i = 0; i < lasts; ++i) {
    last_impulses[i] = {footing.getContactPoint(i).m_index1, footing.getContactPoint(i).m_appliedImpulse};
  }
  footing.setNumContacts(0);

  const Solid& solid = collider.Placed;
  const ColliderState* below = index_.GroundAt(solid.Centre);
  if (!below || !layers_.Meet(collider, *below)) return;
  collider.StandsOn = below->Owner;
  // The step has brought the ground's pose up to date, and it stands still while the bodies feel it.
  const Terrain& terrain = *below->Ground;
  const Vec3 origin = terrain.Origin();

  // A contact that is prepared before it happens stops the body exactly at the ground, however fast it comes.
  const btRigidBody& rigid = collider.OfBody->Rigid;
  const float reach = kFeelingGap + Length(collider.OfBody->Velocity()) * kStepTime;
  int feeler = 0;
  // Until the footing holds as many points as it can, a point is made where it is kept, as adding it would copy it
  // there; after that it is made aside, and the footing chooses which of its points it replaces. A feeler takes the
  // impulse of the last of the step before's points that it made.
  const auto add_contact = [&](Vec3 own_point, Vec3 normal, float gap, float friction) {
    const int kept = footing.getNumContacts();
    const bool full = kept == MANIFOLD_CACHE_SIZE;
    alignas(btManifoldPoint) std::byte aside[sizeof(btManifoldPoint)];
    if (!full) footing.setNumContacts(kept + 1);
    const btVector3 on_ground = ToBullet(own_point - normal * gap);
    void* const where = full ? static_cast<void*>(aside) : &footing.getContactPoint(kept);
    btManifoldPoint& point = *new (where) btManifoldPoint(rigid.getWorldTransform().invXform(ToBullet(own_point)),
                                                          on_ground, ToBullet(normal), gap);
    point.m_positionWorldOnA = ToBullet(own_point);
    point.m_positionWorldOnB = on_ground;
    point.m_combinedFriction = friction;
    point.m_index1 = feeler;
    if (friction > 0) {
      for (int i = 0; i < lasts; ++i) {
        if (last_impulses[i].first == feeler) point.m_appliedImpulse = last_impulses[i].second;
      }
    }
    if (full) footing.addManifoldPoint(point, true);
  };
  // The points that feel, placed sixteen at a time (a vehicle's all at once), each counted as a feeler. Most of a
  // vehicle's points stand high above the ground: those that the ground's highest and steepest under the hull cannot
  // bring within reach are passed without reading it, for no contact would come of them. An upright capsule's two
  // ends stand over the same point of the ground, which is then read once.
  const bool hull = collider.Form.Kind == Shape::Form::kHull;
  const std::span<const Vec3> points = collider.Form.Points;
  Vec2 surveyed(std::numeric_limits<float>::quiet_NaN());
  std::optional<Surface> surface;
  std::size_t placed_before = 0;
  do {
    PlacedPoints corners;
    std::size_t count = 0;
    std::optional<Terrain::Rise> rise;
    if (hull) {
      count = std::min(points.size() - placed_before, kMostPointsWeighed);
      corners.PlaceHull(solid, points.subspan(placed_before, count), collider.Scale);
      if (points.size() <= kMostPointsWeighed) {
        rise = terrain.RiseUnder(origin, {corners.Low.x, 0, corners.Low.y}, {corners.High.x, 0, corners.High.y});
      }
    } else {
      count = corners.PlaceCorners(solid);
    }
    const int first_feeler = feeler;
    const auto meet = [&](std::size_t i, const std::optional<Surface>& surface) {
      if (!surface) return;
      const Vec3 corner = corners[i];
      const auto [height, normal] = *surface;
      const float gap = (corner.y - height) * normal.y - solid.Radius;
      if (gap < reach) {
        feeler = first_feeler + static_cast<int>(i) + 1;
        add_contact(corner - normal * solid.Radius, normal, gap, collider.Friction);
      }
    };
    const auto elsewhere = [&](std::size_t i) -> std::optional<Surface> {
      const ColliderState* ground = index_.GroundAt(corners[i]);
      if (!ground) return std::nullopt;
      return ground->Ground->SurfaceAt(corners.X[i], corners.Z[i]);
    };
    if (hull) {
      // The ground under the points that are not passed is read four at a time.
      std::array<std::size_t, kMostPointsWeighed> near;
      std::size_t nears = 0;
      if (rise) {
        nears = corners.WithinReach(count, rise->Top, rise->Upright, solid.Radius, reach, near);
      } else {
        for (std::size_t i = 0; i < count; ++i) near[nears++] = i;
      }
      for (std::size_t first = 0; first < nears; first += 4) {
        std::array<float, 4> x;
        std::array<float, 4> z;
        for (std::size_t lane = 0; lane < 4; ++lane) {
          const std::size_t i = near[std::min(first + lane, nears - 1)];
          x[lane] = corners.X[i];
          z[lane] = corners.Z[i];
        }
        Terrain::FourSurfaces found;
        terrain.SurfacesOver(origin, x, z, found);
        for (std::size_t lane = 0; lane < 4 && first + lane < nears; ++lane) {
          const std::size_t i = near[first + lane];
          meet(i, found.Covered[lane] ? found[lane] : elsewhere(i));
        }
      }
    } else {
      for (std::size_t i = 0; i < count; ++i) {
        const Vec3 corner = corners[i];
        if (corner.x != surveyed.x || corner.z != surveyed.y) {
          surveyed = Vec2(corner.x, corner.z);
          surface = terrain.SurfaceOver(origin, corner.x, corner.z);
          if (!surface) surface = elsewhere(i);
        }
        meet(i, surface);
      }
    }
    feeler = first_feeler + static_cast<int>(count);
    placed_before += count;
  } while (hull && placed_before < points.size());
  feeler = -1;
  if (solid.Radius > 0 && collider.MeetsTrees) FeelTrunks(collider, terrain, origin, reach, add_contact, trunks);
}

}  // namespace motti
