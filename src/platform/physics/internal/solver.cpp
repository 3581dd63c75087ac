#include "platform/physics/internal/solver.h"

#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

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

const BodyState* BodyOf(const btCollisionObject& form) {
  return btRigidBody::upcast(&form) ? static_cast<BodyState*>(form.getUserPointer()) : nullptr;
}

// The collider behind one side of a contact; none for the ground.
ColliderState* ColliderOf(const btCollisionObject& form, int child) {
  const BodyState* body = BodyOf(form);
  if (!body) return static_cast<ColliderState*>(form.getUserPointer());
  return body->Solids[child >= 0 && child < std::ssize(body->Solids) ? child : 0];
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
class Solver::Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration& configuration, const LayerTable& layers)
      : btCollisionDispatcher(&configuration), layers_(layers) {}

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

 private:
  const LayerTable& layers_;
};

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
  const std::vector<btCollisionObject*>& bodies_;
};

class Solver::Dynamics final : public btDiscreteDynamicsWorld {
 public:
  explicit Dynamics(Solver& solver)
      : btDiscreteDynamicsWorld(solver.dispatcher_.get(), &solver.broadphase_, &solver.impulses_,
                                &solver.configuration_),
        ground_(solver.ground_) {
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
  }

  void Step() { internalSingleStepSimulation(kStepTime); }

  void Add(btCollisionObject& fixture) { addCollisionObject(&fixture); }
  void Add(btRigidBody& body) {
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

  // Only a rigid body can wake; a fixture is asleep from the start.
  void updateAabbs() override {
    for (btCollisionObject* body : bodies_) {
      if (body->isActive()) updateSingleAabb(body);
    }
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

  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    ForEachContact(*getDispatcher(), ground_, [](ColliderState& a, ColliderState& b, btManifoldPoint& point) {
      point.m_combinedFriction = std::min(a.Friction, b.Friction);
      point.m_distance1 = std::max(point.m_distance1, -kDeepestPush);
    });
  }

 private:
  // Bullet's rigid bodies, in the order of its list of objects.
  std::vector<btCollisionObject*> bodies_;
  Islands islands_{bodies_};

  std::span<btRigidBody*> Bodies() {
    if (m_nonStaticRigidBodies.size() == 0) return {};
    return {&m_nonStaticRigidBodies[0], static_cast<std::size_t>(m_nonStaticRigidBodies.size())};
  }

  const btCollisionObject& ground_;
};

Solver::Solver(const LayerTable& layers, const ColliderIndex& index)
    : layers_(layers),
      index_(index),
      workers_(Use<Workers>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_, layers)),
      filter_(std::make_unique<PairFilter>()),
      broadphase_(ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostForms, nullptr, true),
      dynamics_(std::make_unique<Dynamics>(*this)) {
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
  dynamics_->updateSingleAabb(collider.Fixture.get());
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
void Solver::MoveMember(ColliderState& collider) {
  if (collider.Child < 0) return;
  BodyState* body = collider.OfBody;
  body->Compound->updateChildTransform(collider.Child, WithinBody(collider), false);
  if (body != reshaped_) TakeReshapedBox();
  reshaped_ = body;
}

void Solver::TakeReshapedBox() {
  if (reshaped_) std::exchange(reshaped_, nullptr)->Compound->recalculateLocalAabb();
}

// The awake bodies feel for the ground in pieces shared over the helpers. Each collider rewrites only its own footing
// and what it stands on (Bullet's adding a point to a manifold touches that manifold alone), and each piece keeps its
// own list of trunks. All of them read the ground's pose, which is brought up to date here first.
void Solver::Step(std::span<BodyState* const> awake) {
  TakeReshapedBox();
  for (const ColliderState* ground : index_.Grounds()) ground->Ground->Origin();
  trunks_.resize(std::max(trunks_.size(), (awake.size() + kFeelersAPiece - 1) / kFeelersAPiece));
  workers_.Share(awake.size(), kFeelersAPiece, [&](std::size_t begin, std::size_t end) {
    std::vector<Trunk>& trunks = trunks_[begin / kFeelersAPiece];
    for (BodyState* body : awake.subspan(begin, end - begin)) {
      for (ColliderState* collider : body->Solids) FeelGround(*collider, trunks);
    }
  });
  dynamics_->Step();
}

std::vector<Touch> Solver::Touches(std::span<BodyState* const> bodies) const {
  std::vector<Touch> touches;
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
  return touches;
}

void Solver::FeelTrunks(ColliderState& collider, float reach, const auto& add_contact,
                        std::vector<Trunk>& trunks) const {
  const Solid& solid = collider.Placed;
  trunks.clear();
  collider.StandsOn->State().Ground->FindTrunks(solid.Centre, solid.Radius + reach, trunks);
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
  std::array<std::pair<int, float>, MANIFOLD_CACHE_SIZE> last_impulses{};
  for (int i = 0; i < footing.getNumContacts(); ++i) {
    last_impulses[i] = {footing.getContactPoint(i).m_index1, footing.getContactPoint(i).m_appliedImpulse};
  }
  footing.setNumContacts(0);

  const Solid& solid = collider.Placed;
  const ColliderState* below = index_.GroundAt(solid.Centre);
  if (!below || !layers_.Meet(collider, *below)) return;
  collider.StandsOn = below->Owner;

  // A contact that is prepared before it happens stops the body exactly at the ground, however fast it comes.
  const btRigidBody& rigid = collider.OfBody->Rigid;
  const float reach = kFeelingGap + Length(collider.OfBody->Velocity()) * kStepTime;
  int feeler = 0;
  const auto add_contact = [&](Vec3 own_point, Vec3 normal, float gap, float friction) {
    const btVector3 on_ground = ToBullet(own_point - normal * gap);
    btManifoldPoint point(rigid.getWorldTransform().invXform(ToBullet(own_point)), on_ground, ToBullet(normal), gap);
    point.m_positionWorldOnA = ToBullet(own_point);
    point.m_positionWorldOnB = on_ground;
    point.m_combinedFriction = friction;
    point.m_index1 = feeler;
    for (const auto& [last_feeler, impulse] : last_impulses) {
      if (last_feeler == feeler && friction > 0) point.m_appliedImpulse = impulse;
    }
    footing.addManifoldPoint(point, true);
  };
  // An upright capsule's two ends stand over the same point of the ground, which is then read once.
  Vec2 surveyed(std::numeric_limits<float>::quiet_NaN());
  std::optional<Surface> surface;
  const auto feel = [&](Vec3 corner) {
    ++feeler;
    if (corner.x != surveyed.x || corner.z != surveyed.y) {
      surveyed = Vec2(corner.x, corner.z);
      surface = below->Ground->SurfaceOver(corner.x, corner.z);
      if (!surface) {
        const ColliderState* ground = index_.GroundAt(corner);
        if (ground) surface = ground->Ground->SurfaceAt(corner.x, corner.z);
      }
    }
    if (!surface) return;
    const auto [height, normal] = *surface;
    const float gap = (corner.y - height) * normal.y - solid.Radius;
    if (gap < reach) add_contact(corner - normal * solid.Radius, normal, gap, collider.Friction);
  };

  if (collider.Form.Kind == Shape::Form::kHull) {
    for (Vec3 point : collider.Form.Points) feel(solid.Centre + Rotate(solid.Rotation, point * collider.Scale));
  } else {
    solid.ForEachCorner(feel);
  }
  feeler = -1;
  if (solid.Radius > 0 && collider.MeetsTrees) FeelTrunks(collider, reach, add_contact, trunks);
}

}  // namespace motti
