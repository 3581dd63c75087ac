// The rows of the contacts, as Bullet's solver sets them up for our settings, operation for operation: every row and
// every body the iterations read comes out the same to the bit. What Bullet does in a call for every row (the
// contact's, then each direction's of friction), reading the same bodies again each time, is done here once a
// manifold: its two bodies, their turning inertia, their factors and their speeds are read once, and the rows of a
// point are made together.
#include "platform/physics/internal/impulses.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace motti {
namespace {

// Bullet's bounce of a point, from how fast its bodies' own speeds bring the two sides together along its normal.
inline btScalar Bounce(btScalar rel_vel, const btManifoldPoint& cp, const btContactSolverInfo& settings) {
  btScalar restitution =
      btFabs(rel_vel) < settings.m_restitutionVelocityThreshold ? btScalar(0.) : cp.m_combinedRestitution * -rel_vel;
  if (restitution <= btScalar(0.)) restitution = 0.f;
  return restitution;
}

// A contact row's aim, once its inertia is known: to part the sides as fast as they bounce, less the speed at which
// they close, and to undo an overlap by moving the bodies (split from the speeds, past the threshold) or, for a gap,
// to close no faster than it.
inline void Aim(btSolverConstraint& row, btScalar restitution, btScalar rel_vel, btScalar penetration,
                btScalar inv_time_step, btScalar cfm, btScalar erp, const btContactSolverInfo& settings) {
  btScalar positional_error = 0.f;
  btScalar velocity_error = restitution - rel_vel;
  if (penetration > 0) {
    velocity_error -= penetration * inv_time_step;
  } else {
    positional_error = -penetration * erp * inv_time_step;
  }
  const btScalar penetration_impulse = positional_error * row.m_jacDiagABInv;
  const btScalar velocity_impulse = velocity_error * row.m_jacDiagABInv;
  if (!settings.m_splitImpulse || penetration > settings.m_splitImpulsePenetrationThreshold) {
    row.m_rhs = penetration_impulse + velocity_impulse;
    row.m_rhsPenetration = 0.f;
  } else {
    row.m_rhs = velocity_impulse;
    row.m_rhsPenetration = penetration_impulse;
  }
  row.m_cfm = cfm * row.m_jacDiagABInv;
  row.m_lowerLimit = 0;
  row.m_upperLimit = 1e10f;
}

// A friction row's aim: to stop the sliding along it, within the point's friction. The aimed speed and the pull
// towards an anchor are both zero, but they are added as Bullet adds them, for the sign of a zero.
inline void AimFriction(btSolverConstraint& row, btScalar rel_vel, btScalar friction) {
  const btScalar velocity_error = btScalar(0) - rel_vel;
  row.m_rhs = btScalar(0) + velocity_error * row.m_jacDiagABInv;
  row.m_rhsPenetration = 0.f;
  row.m_cfm = 0;
  row.m_lowerLimit = -friction;
  row.m_upperLimit = friction;
}

// Manifolds fetched ahead in setting them up: first what a manifold holds beside its points (its bodies and its count),
// then, halfway, its first point and what its bodies' rows read.
constexpr int kFetchedAhead = 4;

inline void FetchLines(const void* from, int lines) {
  for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(from) + 64 * i);
}

inline void FetchHead(const btPersistentManifold& manifold) {
  FetchLines(&manifold.getContactPoint(MANIFOLD_CACHE_SIZE - 1) + 1, 1);
}

inline void FetchRead(const btPersistentManifold& manifold) {
  FetchLines(&manifold.getContactPoint(0), 4);
  for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
    FetchLines(&object->getWorldTransform(), 2);
    if (const btRigidBody* rigid = btRigidBody::upcast(object); rigid && !rigid->isStaticOrKinematicObject()) {
      FetchLines(&rigid->getInvInertiaTensorWorld(), 2);
      FetchLines(&rigid->getLinearVelocity(), 1);
      FetchLines(&rigid->getAngularFactor(), 1);
    }
  }
}

// A point's rows, begun: the contact's, on its two bodies and its point.
inline btSolverConstraint& BeginRow(btConstraintArray& contacts, int id_a, int id_b, btManifoldPoint& cp) {
  btSolverConstraint& row = contacts.expandNonInitializing();
  row.m_solverBodyIdA = id_a;
  row.m_solverBodyIdB = id_b;
  row.m_originalContactPoint = &cp;
  return row;
}

// One side of a manifold, as its rows read it. A side with no rigid body (a fixture, or the ground) is Bullet's fixed
// body: its rows hold zeros for that side, and no impulse is applied to it.
struct Side {
  Side(btSolverBody& body, const btCollisionObject& object)
      : Body(body), Rigid(body.m_originalBody), Origin(object.getWorldTransform().getOrigin()) {
    if (!Rigid) return;
    Inertia = Rigid->getInvInertiaTensorWorld();
    AngularFactor = Rigid->getAngularFactor();
    InvMass = Rigid->getInvMass();
    Linear = Rigid->getLinearVelocity();
    Angular = Rigid->getAngularVelocity();
  }

  btSolverBody& Body;
  const btRigidBody* Rigid;
  btVector3 Origin;
  btMatrix3x3 Inertia;
  btVector3 AngularFactor;
  btScalar InvMass = 0;
  btVector3 Linear;  // the rigid body's own speeds, which weigh the bounce
  btVector3 Angular;
};

// One side's part of a row of friction: its direction, the turn about the body's centre and what an impulse along it
// does to the body's turning, or zeros for the fixed body.
inline void Turning(const Side& side, const btVector3& direction, const btVector3& rel_pos, btVector3& normal,
                    btVector3& cross, btVector3& angular) {
  if (side.Rigid) {
    normal = direction;
    const btVector3 torque = rel_pos.cross(normal);
    cross = torque;
    angular = side.Inertia * torque * side.AngularFactor;
  } else {
    normal.setZero();
    cross.setZero();
    angular.setZero();
  }
}

// A row of friction along `axis`, whose indices are set: Bullet's own setup of it, less the anchor and the aimed speed,
// which our points never have.
inline void Friction(btSolverConstraint& row, const btVector3& axis, const Side& a, const Side& b,
                     const btVector3& rel_pos1, const btVector3& rel_pos2, btScalar friction, btScalar relaxation) {
  row.m_friction = friction;
  row.m_originalContactPoint = nullptr;
  row.m_appliedImpulse = 0.f;
  row.m_appliedPushImpulse = 0.f;
  Turning(a, axis, rel_pos1, row.m_contactNormal1, row.m_relpos1CrossNormal, row.m_angularComponentA);
  Turning(b, -axis, rel_pos2, row.m_contactNormal2, row.m_relpos2CrossNormal, row.m_angularComponentB);
  btScalar denom0 = 0.f;
  btScalar denom1 = 0.f;
  if (a.Rigid) denom0 = a.InvMass + axis.dot(row.m_angularComponentA.cross(rel_pos1));
  if (b.Rigid) denom1 = b.InvMass + axis.dot((-row.m_angularComponentB).cross(rel_pos2));
  row.m_jacDiagABInv = relaxation / (denom0 + denom1);

  const btVector3 zero(0, 0, 0);
  const btSolverBody& body_a = a.Body;
  const btSolverBody& body_b = b.Body;
  const btScalar vel1_dot_n =
      row.m_contactNormal1.dot(a.Rigid ? body_a.m_linearVelocity + body_a.m_externalForceImpulse : zero) +
      row.m_relpos1CrossNormal.dot(a.Rigid ? body_a.m_angularVelocity : zero);
  const btScalar vel2_dot_n =
      row.m_contactNormal2.dot(b.Rigid ? body_b.m_linearVelocity + body_b.m_externalForceImpulse : zero) +
      row.m_relpos2CrossNormal.dot(b.Rigid ? body_b.m_angularVelocity : zero);
  AimFriction(row, vel1_dot_n + vel2_dot_n, friction);
}

#if defined(__SSE2__)
// The same rows, worked out for the three axes of a vector at once: each lane does the operations that Bullet does for
// its axis, in the same order and precision, so the rows come out the same to the bit. Sums across the axes (the dot
// products) stay in Bullet's order, lane after lane. A vector's fourth lane is not used; it is stored as Bullet stores
// it.
namespace lanes {

using V = __m128;

inline V Load(const btVector3& v) { return _mm_loadu_ps(&v.x()); }
inline void Store(btVector3& to, V v) { _mm_storeu_ps(static_cast<btScalar*>(to), v); }
// Only the three axes, as Bullet's sums into a vector leave its fourth lane.
inline void StoreThree(btVector3& to, V v) {
  _mm_storel_pi(reinterpret_cast<__m64*>(static_cast<btScalar*>(to)), v);
  _mm_store_ss(static_cast<btScalar*>(to) + 2, _mm_movehl_ps(v, v));
}
inline V Splat(btScalar value) { return _mm_set1_ps(value); }
inline V Zero() { return _mm_setzero_ps(); }
inline V Negated(V v) { return _mm_xor_ps(v, _mm_set1_ps(-0.0f)); }
// The fourth lane cleared, as in a vector that Bullet makes of its three axes.
inline V Three(V v) { return _mm_and_ps(v, _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1))); }

template <int kX, int kY, int kZ>
inline V Shuffled(V v) {
  return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, kZ, kY, kX));
}

// Bullet's cross product: y * v.z - z * v.y, and so on.
inline V Cross(V a, V b) {
  return _mm_sub_ps(_mm_mul_ps(Shuffled<1, 2, 0>(a), Shuffled<2, 0, 1>(b)),
                    _mm_mul_ps(Shuffled<2, 0, 1>(a), Shuffled<1, 2, 0>(b)));
}

// Bullet's dot product: (x * v.x + y * v.y) + z * v.z.
inline btScalar Dot(V a, V b) {
  const V product = _mm_mul_ps(a, b);
  const V pair = _mm_add_ss(product, Shuffled<1, 1, 1>(product));
  return _mm_cvtss_f32(_mm_add_ss(pair, _mm_movehl_ps(product, product)));
}

// A matrix by its columns, so that each lane takes its row's dot product in Bullet's order.
struct Columns {
  Columns() = default;
  explicit Columns(const btMatrix3x3& m)
      : X(_mm_setr_ps(m[0].x(), m[1].x(), m[2].x(), 0)),
        Y(_mm_setr_ps(m[0].y(), m[1].y(), m[2].y(), 0)),
        Z(_mm_setr_ps(m[0].z(), m[1].z(), m[2].z(), 0)) {}

  V Times(V v) const {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(X, Shuffled<0, 0, 0>(v)), _mm_mul_ps(Y, Shuffled<1, 1, 1>(v))),
                      _mm_mul_ps(Z, Shuffled<2, 2, 2>(v)));
  }

  V X = Zero();
  V Y = Zero();
  V Z = Zero();
};

// A side of the manifold, as its rows read it, and the impulses that the warm start gives it, added up over the
// manifold's points in their order and stored once at the end. Whether it is a rigid body or Bullet's fixed body is
// known when the code is made, so that a fixture's side costs only what Bullet's rows hold for it: zeros.
template <bool kRigid>
struct Side {
  static constexpr bool Rigid = kRigid;

  Side(btSolverBody& body, const btCollisionObject& object) : Body(body) {
    Origin = Load(object.getWorldTransform().getOrigin());
    Linear = Load(body.m_linearVelocity);
    Angular = Load(body.m_angularVelocity);
    if constexpr (kRigid) {
      const btRigidBody& rigid = *body.m_originalBody;
      DeltaLinear = Load(body.m_deltaLinearVelocity);
      DeltaAngular = Load(body.m_deltaAngularVelocity);
      Inertia = Columns(rigid.getInvInertiaTensorWorld());
      AngularFactor = Load(rigid.getAngularFactor());
      InvMass = rigid.getInvMass();
      InvMasses = Load(body.m_invMass);
      LinearFactor = Load(body.m_linearFactor);
      BodyAngularFactor = Load(body.m_angularFactor);
      Pushed = _mm_add_ps(Linear, Load(body.m_externalForceImpulse));
      Turned = _mm_add_ps(Angular, Load(body.m_externalTorqueImpulse));
      RigidLinear = Load(rigid.getLinearVelocity());
      RigidAngular = Load(rigid.getAngularVelocity());
    } else {
      // What Bullet adds for the outer impulses of a side without a rigid body.
      Pushed = _mm_add_ps(Linear, Zero());
      Turned = _mm_add_ps(Angular, Zero());
    }
  }

  // Bullet's speed of the point with the outer impulses and without the deltas.
  V PointSpeed(V rel_pos) const {
    if constexpr (kRigid) return _mm_add_ps(Pushed, Cross(Turned, rel_pos));
    return Zero();
  }
  // The rigid body's own speed of the point, which weighs the bounce.
  V RigidSpeed(V rel_pos) const {
    if constexpr (kRigid) return _mm_add_ps(RigidLinear, Cross(RigidAngular, rel_pos));
    return Zero();
  }

  void Apply(V linear_component, V angular_component, btScalar impulse) {
    const V magnitude = Splat(impulse);
    DeltaLinear = _mm_add_ps(DeltaLinear, _mm_mul_ps(_mm_mul_ps(linear_component, magnitude), LinearFactor));
    DeltaAngular = _mm_add_ps(DeltaAngular, _mm_mul_ps(angular_component, _mm_mul_ps(magnitude, BodyAngularFactor)));
  }

  void Finish() const {
    if constexpr (!kRigid) return;
    StoreThree(Body.m_deltaLinearVelocity, DeltaLinear);
    StoreThree(Body.m_deltaAngularVelocity, DeltaAngular);
  }

  btSolverBody& Body;
  V Origin;
  V Linear;
  V Angular;
  V DeltaLinear = Zero();
  V DeltaAngular = Zero();
  Columns Inertia;
  V AngularFactor = Zero();
  btScalar InvMass = 0;
  V InvMasses = Zero();
  V LinearFactor = Zero();
  V BodyAngularFactor = Zero();
  V Pushed;  // the solver body's speeds with the outer impulses, as the contact rows' aims read them
  V Turned;
  V RigidLinear = Zero();
  V RigidAngular = Zero();
};

// Each side's part of a row: its direction, the turn about the body's centre and what an impulse along the row does
// to the body's turning, and its share of the row's inertia; zeros for a side without a rigid body.
struct RowParts {
  void StoreInto(btSolverConstraint& row) const {
    Store(row.m_contactNormal1, Normal1);
    Store(row.m_relpos1CrossNormal, Three(Cross1));
    Store(row.m_angularComponentA, Three(Angular1));
    Store(row.m_contactNormal2, Normal2);
    Store(row.m_relpos2CrossNormal, Three(Cross2));
    Store(row.m_angularComponentB, Three(Angular2));
  }

  V Normal1 = Zero();
  V Cross1 = Zero();
  V Angular1 = Zero();
  V Normal2 = Zero();
  V Cross2 = Zero();
  V Angular2 = Zero();
  btScalar Denom0 = 0.f;
  btScalar Denom1 = 0.f;
};

// A row of friction along the direction stored at `axis`.
template <class A, class B>
[[gnu::always_inline]] inline void Friction(btSolverConstraint& row, const btVector3& axis, const A& a, const B& b,
                                            V rel_pos1, V rel_pos2, btScalar friction, btScalar relaxation) {
  row.m_friction = friction;
  row.m_originalContactPoint = nullptr;
  row.m_appliedImpulse = 0.f;
  row.m_appliedPushImpulse = 0.f;
  const V along = Load(axis);
  RowParts parts;
  if constexpr (A::Rigid) {
    parts.Normal1 = along;
    parts.Cross1 = Cross(rel_pos1, parts.Normal1);
    parts.Angular1 = _mm_mul_ps(a.Inertia.Times(parts.Cross1), a.AngularFactor);
    parts.Denom0 = a.InvMass + Dot(along, Cross(parts.Angular1, rel_pos1));
  }
  if constexpr (B::Rigid) {
    parts.Normal2 = Three(Negated(along));
    parts.Cross2 = Cross(rel_pos2, parts.Normal2);
    parts.Angular2 = _mm_mul_ps(b.Inertia.Times(parts.Cross2), b.AngularFactor);
    parts.Denom1 = b.InvMass + Dot(along, Cross(Negated(parts.Angular2), rel_pos2));
  }
  parts.StoreInto(row);
  row.m_jacDiagABInv = relaxation / (parts.Denom0 + parts.Denom1);
  // A side without a rigid body is read as standing still.
  const btScalar vel1_dot_n =
      Dot(parts.Normal1, A::Rigid ? a.Pushed : Zero()) + Dot(parts.Cross1, A::Rigid ? a.Angular : Zero());
  const btScalar vel2_dot_n =
      Dot(parts.Normal2, B::Rigid ? b.Pushed : Zero()) + Dot(parts.Cross2, B::Rigid ? b.Angular : Zero());
  AimFriction(row, vel1_dot_n + vel2_dot_n, friction);
}

// The rows of a manifold's points, for its two kinds of sides.
template <bool kRigidA, bool kRigidB>
void Rows(btPersistentManifold& manifold, int count, const btContactSolverInfo& settings, btSolverBody& body_a,
          int id_a, btSolverBody& body_b, int id_b, btConstraintArray& contacts, btConstraintArray& frictions) {
  Side<kRigidA> a(body_a, *manifold.getBody0());
  Side<kRigidB> b(body_b, *manifold.getBody1());
  const btScalar threshold = manifold.getContactProcessingThreshold();
  const btScalar relaxation = settings.m_sor;
  const btScalar inv_time_step = btScalar(1) / settings.m_timeStep;
  const btScalar cfm = settings.m_globalCfm * inv_time_step;
  const btScalar erp = settings.m_erp2;
  const btScalar warm_start = settings.m_warmstartingFactor;

  for (int j = 0; j < count; ++j) {
    btManifoldPoint& cp = manifold.getContactPoint(j);
    if (!(cp.getDistance() <= threshold)) continue;

    const int friction_index = contacts.size();
    btSolverConstraint& row = BeginRow(contacts, id_a, id_b, cp);

    const V rel_pos1 = _mm_sub_ps(Load(cp.getPositionWorldOnA()), a.Origin);
    const V rel_pos2 = _mm_sub_ps(Load(cp.getPositionWorldOnB()), b.Origin);
    const V vel = _mm_sub_ps(a.PointSpeed(rel_pos1), b.PointSpeed(rel_pos2));
    const V normal = Load(cp.m_normalWorldOnB);
    const btScalar rel_vel = Dot(normal, vel);

    // The contact's row.
    RowParts parts;
    if constexpr (kRigidA) {
      const V torque_axis0 = Cross(rel_pos1, normal);
      parts.Angular1 = _mm_mul_ps(a.Inertia.Times(torque_axis0), a.AngularFactor);
      parts.Denom0 = a.InvMass + Dot(normal, Cross(parts.Angular1, rel_pos1));
      parts.Normal1 = normal;
      parts.Cross1 = Three(torque_axis0);
    }
    if constexpr (kRigidB) {
      const V torque_axis1 = Negated(Cross(rel_pos2, normal));
      parts.Angular2 = _mm_mul_ps(b.Inertia.Times(torque_axis1), b.AngularFactor);
      parts.Denom1 = b.InvMass + Dot(normal, Cross(Negated(parts.Angular2), rel_pos2));
      parts.Normal2 = Three(Negated(normal));
      parts.Cross2 = Three(torque_axis1);
    }
    row.m_jacDiagABInv = relaxation / (parts.Denom0 + parts.Denom1 + cfm);
    parts.StoreInto(row);

    row.m_friction = cp.m_combinedFriction;
    const btScalar restitution =
        Bounce(Dot(normal, _mm_sub_ps(a.RigidSpeed(rel_pos1), b.RigidSpeed(rel_pos2))), cp, settings);

    // The warm start.
    const btScalar applied = cp.m_appliedImpulse * warm_start;
    row.m_appliedImpulse = applied;
    if constexpr (kRigidA) a.Apply(_mm_mul_ps(parts.Normal1, a.InvMasses), parts.Angular1, applied);
    if constexpr (kRigidB) b.Apply(_mm_mul_ps(Negated(parts.Normal2), b.InvMasses), Negated(parts.Angular2), -applied);
    row.m_appliedPushImpulse = 0.f;

    const btScalar vel1_dot_n = Dot(parts.Normal1, a.Pushed) + Dot(parts.Cross1, a.Turned);
    const btScalar vel2_dot_n = Dot(parts.Normal2, b.Pushed) + Dot(parts.Cross2, b.Turned);
    Aim(row, restitution, vel1_dot_n + vel2_dot_n, cp.getDistance() + settings.m_linearSlop, inv_time_step, cfm, erp,
        settings);

    // Its two directions of friction: along the sliding and across it, or any two square to the normal where the point
    // hardly slides. Bullet makes the first row before it finds the second direction, which reads nothing of it.
    const V lateral = Three(_mm_sub_ps(vel, _mm_mul_ps(normal, Splat(rel_vel))));
    const btScalar lat_rel_vel = Dot(lateral, lateral);
    if (lat_rel_vel > SIMD_EPSILON) {
      const V first = _mm_mul_ps(lateral, Splat(1.f / btSqrt(lat_rel_vel)));
      Store(cp.m_lateralFrictionDir1, first);
      const V across = Three(Cross(first, normal));
      Store(cp.m_lateralFrictionDir2, _mm_mul_ps(across, Splat(btScalar(1.0) / btSqrt(Dot(across, across)))));
    } else {
      Store(cp.m_lateralFrictionDir1, lateral);
      btPlaneSpace1(cp.m_normalWorldOnB, cp.m_lateralFrictionDir1, cp.m_lateralFrictionDir2);
    }
    row.m_frictionIndex = frictions.size();
    for (const btVector3* axis : {&cp.m_lateralFrictionDir1, &cp.m_lateralFrictionDir2}) {
      btSolverConstraint& sliding = frictions.expandNonInitializing();
      sliding.m_frictionIndex = friction_index;
      sliding.m_solverBodyIdA = id_a;
      sliding.m_solverBodyIdB = id_b;
      Friction(sliding, *axis, a, b, rel_pos1, rel_pos2, cp.m_combinedFriction, relaxation);
    }
  }
  a.Finish();
  b.Finish();
}

}  // namespace lanes
#endif

// Whether a body has a solver body of its own, as one that moves or is moved; all others share Bullet's fixed body.
inline bool HasOwnSolverBody(const btCollisionObject& object) {
  const btRigidBody* body = btRigidBody::upcast(&object);
  return body && (body->getInvMass() != 0 || body->isKinematicObject());
}

// Bullet's solver body of a rigid body that moves, or is moved: nothing of the solving yet, its pose, its inverse mass
// kept to its linear factor, its factors and speeds, and the step's force and torque as impulses.
inline void TakeBody(btSolverBody& solver_body, btRigidBody& body, btScalar step) {
  const btScalar inverse_mass = body.getInvMass();
  solver_body.m_worldTransform = body.getWorldTransform();
  solver_body.m_deltaLinearVelocity.setValue(0, 0, 0);
  solver_body.m_deltaAngularVelocity.setValue(0, 0, 0);
  solver_body.m_pushVelocity.setValue(0, 0, 0);
  solver_body.m_turnVelocity.setValue(0, 0, 0);
  solver_body.internalSetInvMass(btVector3(inverse_mass, inverse_mass, inverse_mass) * body.getLinearFactor());
  solver_body.m_originalBody = &body;
  solver_body.m_angularFactor = body.getAngularFactor();
  solver_body.m_linearFactor = body.getLinearFactor();
  solver_body.m_linearVelocity = body.getLinearVelocity();
  solver_body.m_angularVelocity = body.getAngularVelocity();
  solver_body.m_externalForceImpulse = body.getTotalForce() * inverse_mass * step;
  solver_body.m_externalTorqueImpulse = body.getTotalTorque() * body.getInvInertiaTensorWorld() * step;
}

}  // namespace

// As Bullet's: each body of the group in its turn, one solver body for all that never move; but a body with its
// turning forces of the gyroscope takes Bullet's own way, group and all.
void Impulses::convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& settings) {
  constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                              BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  for (int i = 0; i < count; ++i) {
    const btRigidBody* body = btRigidBody::upcast(bodies[i]);
    if (body && body->getInvMass() != 0 && (body->getFlags() & kGyroscopic)) {
      btSequentialImpulseConstraintSolver::convertBodies(bodies, count, settings);
      return;
    }
  }
  for (int i = 0; i < count; ++i) bodies[i]->setCompanionId(-1);
  m_tmpSolverBodyPool.reserve(count + 1);
  m_tmpSolverBodyPool.resizeNoInitialize(0);
  const btScalar step = settings.m_timeStep;
  for (int i = 0; i < count; ++i) {
    btCollisionObject& object = *bodies[i];
    if (object.getCompanionId() >= 0) continue;
    if (HasOwnSolverBody(object)) {
      object.setCompanionId(m_tmpSolverBodyPool.size());
      TakeBody(m_tmpSolverBodyPool.expandNonInitializing(), *btRigidBody::upcast(&object), step);
    } else if (m_fixedBodyId < 0) {
      m_fixedBodyId = m_tmpSolverBodyPool.size();
      initSolverBody(&m_tmpSolverBodyPool.expandNonInitializing(), nullptr, step);
    }
  }
}

// As Bullet's getOrInitSolverBody, which a contact finds taken in already: a body of the group by its index, and one
// that never moves as the one solver body for all such.
int Impulses::SolverBodyOf(btCollisionObject& object, btScalar step) {
  const int id = object.getCompanionId();
  if (id >= 0) return id;
  if (m_fixedBodyId >= 0 && !HasOwnSolverBody(object)) return m_fixedBodyId;
  return getOrInitSolverBody(object, step);
}

bool Impulses::SetsUpAlike(const btContactSolverInfo& settings) {
  const int mode = settings.m_solverMode;
  return (mode & SOLVER_USE_WARMSTARTING) != 0 && (mode & SOLVER_USE_2_FRICTION_DIRECTIONS) != 0 &&
         (mode & (SOLVER_ENABLE_FRICTION_DIRECTION_CACHING | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION)) ==
             0;
}

bool Impulses::SetsUpAlike(const btPersistentManifold& manifold) {
  constexpr int kAnisotropic = btCollisionObject::CF_ANISOTROPIC_FRICTION;
  if (manifold.getBody0()->hasAnisotropicFriction(kAnisotropic) ||
      manifold.getBody1()->hasAnisotropicFriction(kAnisotropic)) {
    return false;
  }
  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    const btManifoldPoint& point = manifold.getContactPoint(j);
    if (!(point.m_combinedRollingFriction <= 0) ||
        (point.m_contactPointFlags & ~BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED) != 0) {
      return false;
    }
  }
  return true;
}

void Impulses::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) {
  Convert(manifolds, count, settings, kInLanes);
}

void Impulses::Convert(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings,
                       bool in_lanes) {
  if (!SetsUpAlike(settings)) {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, settings);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (i + kFetchedAhead < count) FetchHead(*manifolds[i + kFetchedAhead]);
    if (i + kFetchedAhead / 2 < count) FetchRead(*manifolds[i + kFetchedAhead / 2]);
    btPersistentManifold& manifold = *manifolds[i];
    if (!SetsUpAlike(manifold)) {
      convertContact(&manifold, settings);
      continue;
    }
    const int id_a = SolverBodyOf(const_cast<btCollisionObject&>(*manifold.getBody0()), settings.m_timeStep);
    const int id_b = SolverBodyOf(const_cast<btCollisionObject&>(*manifold.getBody1()), settings.m_timeStep);
    // Between two immovable bodies there is nothing to solve.
    if (m_tmpSolverBodyPool[id_a].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[id_b].m_invMass.fuzzyZero()) continue;
#if defined(__SSE2__)
    if (in_lanes) {
      SetUpInLanes(manifold, settings, id_a, id_b);
      continue;
    }
#endif
    SetUp(manifold, settings, id_a, id_b);
  }
}

void Impulses::SetUp(btPersistentManifold& manifold, const btContactSolverInfo& settings, int id_a, int id_b) {
  btSolverBody& body_a = m_tmpSolverBodyPool[id_a];
  btSolverBody& body_b = m_tmpSolverBodyPool[id_b];
  const Side a(body_a, *manifold.getBody0());
  const Side b(body_b, *manifold.getBody1());
  const btScalar relaxation = settings.m_sor;
  const btScalar inv_time_step = btScalar(1) / settings.m_timeStep;
  const btScalar cfm = settings.m_globalCfm * inv_time_step;
  const btScalar erp = settings.m_erp2;
  const btScalar threshold = manifold.getContactProcessingThreshold();
  const btVector3 zero(0, 0, 0);
  const btVector3 external_force_a = a.Rigid ? body_a.m_externalForceImpulse : zero;
  const btVector3 external_torque_a = a.Rigid ? body_a.m_externalTorqueImpulse : zero;
  const btVector3 external_force_b = b.Rigid ? body_b.m_externalForceImpulse : zero;
  const btVector3 external_torque_b = b.Rigid ? body_b.m_externalTorqueImpulse : zero;

  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    btManifoldPoint& cp = manifold.getContactPoint(j);
    if (!(cp.getDistance() <= threshold)) continue;

    const int friction_index = m_tmpSolverContactConstraintPool.size();
    btSolverConstraint& row = BeginRow(m_tmpSolverContactConstraintPool, id_a, id_b, cp);

    const btVector3 rel_pos1 = cp.getPositionWorldOnA() - a.Origin;
    const btVector3 rel_pos2 = cp.getPositionWorldOnB() - b.Origin;
    btVector3 vel1;
    btVector3 vel2;
    body_a.getVelocityInLocalPointNoDelta(rel_pos1, vel1);
    body_b.getVelocityInLocalPointNoDelta(rel_pos2, vel2);
    const btVector3 vel = vel1 - vel2;
    const btScalar rel_vel = cp.m_normalWorldOnB.dot(vel);
    const btVector3& normal = cp.m_normalWorldOnB;

    // The contact's row.
    const btVector3 torque_axis0 = rel_pos1.cross(normal);
    row.m_angularComponentA = a.Rigid ? a.Inertia * torque_axis0 * a.AngularFactor : zero;
    const btVector3 torque_axis1 = rel_pos2.cross(normal);
    row.m_angularComponentB = b.Rigid ? b.Inertia * -torque_axis1 * b.AngularFactor : zero;
    {
      btScalar denom0 = 0.f;
      btScalar denom1 = 0.f;
      if (a.Rigid) denom0 = a.InvMass + normal.dot(row.m_angularComponentA.cross(rel_pos1));
      if (b.Rigid) denom1 = b.InvMass + normal.dot((-row.m_angularComponentB).cross(rel_pos2));
      row.m_jacDiagABInv = relaxation / (denom0 + denom1 + cfm);
    }
    if (a.Rigid) {
      row.m_contactNormal1 = normal;
      row.m_relpos1CrossNormal = torque_axis0;
    } else {
      row.m_contactNormal1.setZero();
      row.m_relpos1CrossNormal.setZero();
    }
    if (b.Rigid) {
      row.m_contactNormal2 = -normal;
      row.m_relpos2CrossNormal = -torque_axis1;
    } else {
      row.m_contactNormal2.setZero();
      row.m_relpos2CrossNormal.setZero();
    }

    const btVector3 rigid_vel1 = a.Rigid ? a.Linear + a.Angular.cross(rel_pos1) : zero;
    const btVector3 rigid_vel2 = b.Rigid ? b.Linear + b.Angular.cross(rel_pos2) : zero;
    row.m_friction = cp.m_combinedFriction;
    const btScalar restitution = Bounce(normal.dot(rigid_vel1 - rigid_vel2), cp, settings);

    // The warm start, from what the point took in the step before.
    row.m_appliedImpulse = cp.m_appliedImpulse * settings.m_warmstartingFactor;
    if (a.Rigid) {
      body_a.internalApplyImpulse(row.m_contactNormal1 * body_a.internalGetInvMass(), row.m_angularComponentA,
                                  row.m_appliedImpulse);
    }
    if (b.Rigid) {
      body_b.internalApplyImpulse(-row.m_contactNormal2 * body_b.internalGetInvMass(), -row.m_angularComponentB,
                                  -(btScalar)row.m_appliedImpulse);
    }
    row.m_appliedPushImpulse = 0.f;
    {
      const btScalar vel1_dot_n = row.m_contactNormal1.dot(body_a.m_linearVelocity + external_force_a) +
                                  row.m_relpos1CrossNormal.dot(body_a.m_angularVelocity + external_torque_a);
      const btScalar vel2_dot_n = row.m_contactNormal2.dot(body_b.m_linearVelocity + external_force_b) +
                                  row.m_relpos2CrossNormal.dot(body_b.m_angularVelocity + external_torque_b);
      Aim(row, restitution, vel1_dot_n + vel2_dot_n, cp.getDistance() + settings.m_linearSlop, inv_time_step, cfm, erp,
          settings);
    }

    // Its two rows of friction: along the sliding, and across it, or any two directions square to the normal where
    // the point hardly slides.
    row.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();
    const btScalar friction = cp.m_combinedFriction;
    const auto add_friction = [&](const btVector3& axis) {
      btSolverConstraint& sliding = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
      sliding.m_frictionIndex = friction_index;
      sliding.m_solverBodyIdA = id_a;
      sliding.m_solverBodyIdB = id_b;
      Friction(sliding, axis, a, b, rel_pos1, rel_pos2, friction, relaxation);
    };
    cp.m_lateralFrictionDir1 = vel - cp.m_normalWorldOnB * rel_vel;
    const btScalar lat_rel_vel = cp.m_lateralFrictionDir1.length2();
    if (lat_rel_vel > SIMD_EPSILON) {
      cp.m_lateralFrictionDir1 *= 1.f / btSqrt(lat_rel_vel);
      add_friction(cp.m_lateralFrictionDir1);
      cp.m_lateralFrictionDir2 = cp.m_lateralFrictionDir1.cross(cp.m_normalWorldOnB);
      cp.m_lateralFrictionDir2.normalize();
      add_friction(cp.m_lateralFrictionDir2);
    } else {
      btPlaneSpace1(cp.m_normalWorldOnB, cp.m_lateralFrictionDir1, cp.m_lateralFrictionDir2);
      add_friction(cp.m_lateralFrictionDir1);
      add_friction(cp.m_lateralFrictionDir2);
    }
    // Bullet's setting of the friction rows' impulses then gives them 0, which they hold already.
  }
}

}  // namespace motti

#if defined(__SSE2__)
namespace motti {

void Impulses::SetUpInLanes(btPersistentManifold& manifold, const btContactSolverInfo& settings, int id_a, int id_b) {
  btSolverBody& body_a = m_tmpSolverBodyPool[id_a];
  btSolverBody& body_b = m_tmpSolverBodyPool[id_b];
  // The points past the threshold at the end make no rows; a manifold of none of them needs nothing read.
  const btScalar threshold = manifold.getContactProcessingThreshold();
  int count = manifold.getNumContacts();
  while (count > 0 && !(manifold.getContactPoint(count - 1).getDistance() <= threshold)) --count;
  if (count == 0) return;
  auto& contacts = m_tmpSolverContactConstraintPool;
  auto& frictions = m_tmpSolverContactFrictionConstraintPool;
  if (body_a.m_originalBody && body_b.m_originalBody) {
    lanes::Rows<true, true>(manifold, count, settings, body_a, id_a, body_b, id_b, contacts, frictions);
  } else if (body_a.m_originalBody) {
    lanes::Rows<true, false>(manifold, count, settings, body_a, id_a, body_b, id_b, contacts, frictions);
  } else if (body_b.m_originalBody) {
    lanes::Rows<false, true>(manifold, count, settings, body_a, id_a, body_b, id_b, contacts, frictions);
  } else {
    lanes::Rows<false, false>(manifold, count, settings, body_a, id_a, body_b, id_b, contacts, frictions);
  }
}

}  // namespace motti
#endif
