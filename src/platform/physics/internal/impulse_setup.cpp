// The rows of the contacts, as Bullet's solver sets them up for our settings, operation for operation: every row and
// every body the iterations read comes out the same to the bit. What Bullet does in a call for every row (the
// contact's, then each direction's of friction), reading the same bodies again each time, is done here once a
// manifold: its two bodies, their turning inertia, their factors and their speeds are read once, and the rows of a
// point are made together.
#include "platform/physics/internal/impulses.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace motti {
namespace {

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
  const btScalar rel_vel = vel1_dot_n + vel2_dot_n;
  // The aimed speed and the pull towards an anchor are both zero, but they are added as Bullet adds them, for the
  // sign of a zero.
  const btScalar velocity_error = btScalar(0) - rel_vel;
  const btScalar velocity_impulse = velocity_error * row.m_jacDiagABInv;
  row.m_rhs = btScalar(0) + velocity_impulse;
  row.m_rhsPenetration = 0.f;
  row.m_cfm = 0;
  row.m_lowerLimit = -row.m_friction;
  row.m_upperLimit = row.m_friction;
}

}  // namespace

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
  if (!SetsUpAlike(settings)) {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, settings);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (SetsUpAlike(*manifolds[i])) {
      SetUp(*manifolds[i], settings);
    } else {
      convertContact(manifolds[i], settings);
    }
  }
}

void Impulses::SetUp(btPersistentManifold& manifold, const btContactSolverInfo& settings) {
  auto& object_a = const_cast<btCollisionObject&>(*manifold.getBody0());
  auto& object_b = const_cast<btCollisionObject&>(*manifold.getBody1());
  const int id_a = getOrInitSolverBody(object_a, settings.m_timeStep);
  const int id_b = getOrInitSolverBody(object_b, settings.m_timeStep);
  btSolverBody& body_a = m_tmpSolverBodyPool[id_a];
  btSolverBody& body_b = m_tmpSolverBodyPool[id_b];
  // Between two immovable bodies there is nothing to solve.
  if (body_a.m_invMass.fuzzyZero() && body_b.m_invMass.fuzzyZero()) return;

  const Side a(body_a, object_a);
  const Side b(body_b, object_b);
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
    btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
    row.m_solverBodyIdA = id_a;
    row.m_solverBodyIdB = id_b;
    row.m_originalContactPoint = &cp;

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

    const btScalar penetration = cp.getDistance() + settings.m_linearSlop;
    btScalar restitution = 0.f;
    {
      const btVector3 rigid_vel1 = a.Rigid ? a.Linear + a.Angular.cross(rel_pos1) : zero;
      const btVector3 rigid_vel2 = b.Rigid ? b.Linear + b.Angular.cross(rel_pos2) : zero;
      const btScalar rigid_rel_vel = normal.dot(rigid_vel1 - rigid_vel2);
      row.m_friction = cp.m_combinedFriction;
      restitution = btFabs(rigid_rel_vel) < settings.m_restitutionVelocityThreshold
                        ? btScalar(0.)
                        : cp.m_combinedRestitution * -rigid_rel_vel;
      if (restitution <= btScalar(0.)) restitution = 0.f;
    }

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
      const btScalar contact_rel_vel = vel1_dot_n + vel2_dot_n;
      btScalar positional_error = 0.f;
      btScalar velocity_error = restitution - contact_rel_vel;
      if (penetration > 0) {
        positional_error = 0;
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
