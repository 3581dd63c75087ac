// Bullet's sequential impulse solver, giving the same numbers to the bit, with its setup of the contacts' rows and its
// iterations over them taken here in fewer steps for the settings and the contacts that the game uses.
//
// The setup (impulse_setup.cpp) makes Bullet's own rows, in its order, with the same operations: a point's contact
// row and then its two rows of friction, each set up once a manifold rather than by a call for every row and every
// direction. Settings, bodies and points that take any other way in Bullet's setup (friction kept from step to step or
// in one direction only, no warm start, rolling friction, friction that differs by direction, a point's own stiffness
// or anchor) are left to Bullet's own code.
//
// The iterations (impulse_rows.cpp) take the same rows in the same order, each the same float operations in the same
// order, with the same stopping rule. What they save is the work that does not change from one iteration to the next.
// Before the first, each row's bodies are found and its reciprocal of the effective mass taken once (in double, as
// Bullet's residual takes it every time); the linear part of a row's push on a body is the normal times the body's
// inverse mass, multiplied once; a body that the solver never moves (a fixture, the ground: one with no original body)
// keeps its velocities, so its share of a row is weighed once; and the pushing apart of overlaps passes by the
// contacts that have none. Each row is solved inline, a moving body's velocities are read once for it, a body whose
// factors are all 1, as most are, is pushed without multiplying by them, and a still side's share of +0 is not taken
// from the change.
//
// Where the processor works on four lanes at once, each axis of a vector takes one; the plain way, for other
// processors, gives the same numbers.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstddef>
#include <vector>

namespace motti {

struct ImpulseRow;

class Impulses : public btSequentialImpulseConstraintSolver {
 public:
  Impulses();
  ~Impulses() override;

  // Whether the rows for these settings, and for this manifold's points, are set up here rather than by Bullet.
  static bool SetsUpAlike(const btContactSolverInfo& settings);
  static bool SetsUpAlike(const btPersistentManifold& manifold);

  // The rows of the last group whose iterations were taken here.
  std::size_t RowsTaken() const;

 protected:
  // The bodies taken in, as Bullet's own takes them, inline.
  void convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& settings) override;
  int SolverBodyOf(btCollisionObject& object, btScalar step);

  // The setup of the contacts' rows.
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) override;
#if defined(__SSE2__)
  static constexpr bool kInLanes = true;
  void SetUpInLanes(btPersistentManifold& manifold, const btContactSolverInfo& settings, int id_a, int id_b);
#else
  static constexpr bool kInLanes = false;
#endif
  void Convert(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings, bool in_lanes);
  void SetUp(btPersistentManifold& manifold, const btContactSolverInfo& settings, int id_a, int id_b);

  // The iterations over them.
  btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                             btPersistentManifold** manifolds, int numManifolds,
                                             btTypedConstraint** constraints, int numConstraints,
                                             const btContactSolverInfo& info, btIDebugDraw* draw) override;
  void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& info, btIDebugDraw* draw) override;
  btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                int numConstraints, const btContactSolverInfo& info, btIDebugDraw* draw) override;

 private:
  // Whether the iterations are ours to take: only contacts and their two directions of friction, in Bullet's order.
  bool TakesIterations(int numConstraints, const btContactSolverInfo& info) const;
  void MakeRows();

  std::vector<ImpulseRow> rows_;      // the contacts' and then their frictions', in the order the iterations take them
  std::vector<unsigned char> kinds_;  // of each solver body, whether it moves and may be pushed without its factors
  std::size_t contacts_ = 0;
  std::size_t frictions_ = 0;
  std::size_t first_pushing_ = 0;  // the first contact with an overlap to push apart
  bool passes_resting_ = false;    // whether the pushing passes the contacts without
  bool rows_made_ = false;         // for the group being solved
};

}  // namespace motti
