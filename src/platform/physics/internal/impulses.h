// Bullet's sequential impulse solver, giving the same numbers to the bit, with parts of its work done here in fewer
// steps for the settings and the contacts that the game uses.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace motti {

class Impulses : public btSequentialImpulseConstraintSolver {
  // The setup of the contacts' rows (impulse_setup.cpp).
 public:
  // Whether the rows for these settings, and for this manifold's points, are set up here rather than by Bullet.
  static bool SetsUpAlike(const btContactSolverInfo& settings);
  static bool SetsUpAlike(const btPersistentManifold& manifold);

 protected:
  // Bullet's own rows, in its order, made with the same operations: a point's contact row and then its two rows of
  // friction, each set up once a manifold rather than by a call for every row and every direction. Settings, bodies
  // and points that take any other way in Bullet's setup (friction kept from step to step or in one direction only, no
  // warm start, rolling friction, friction that differs by direction, a point's own stiffness or anchor) are left to
  // Bullet's own code.
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) override;

  // Where the processor works on four lanes at once, each axis of a vector takes one; the plain way, for other
  // processors, gives the same rows.
#if defined(__SSE2__)
  static constexpr bool kInLanes = true;
  void SetUpInLanes(btPersistentManifold& manifold, const btContactSolverInfo& settings, int id_a, int id_b);
#else
  static constexpr bool kInLanes = false;
#endif
  void Convert(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings, bool in_lanes);
  void SetUp(btPersistentManifold& manifold, const btContactSolverInfo& settings, int id_a, int id_b);
};

}  // namespace motti
