// Bullet's sequential impulse solver, with its iterations over the contact rows taken here: the same rows in the same
// order, each the same float operations in the same order, and the same stopping rule, so that every body and every
// contact comes out as Bullet's own leaves them to the bit.
//
// What they save is the work that does not change from one iteration to the next. Before the first, each row's bodies
// are found and its reciprocal of the effective mass taken once (in double, as Bullet's residual takes it every time);
// the linear part of a row's push on a body is the normal times the body's inverse mass, multiplied once; a body that
// the solver never moves (a fixture, the ground: one with no original body) keeps its velocities, so its share of a
// row is weighed once; and the pushing apart of overlaps passes by the contacts that have none. Each row is solved
// inline, in lanes where the processor has them.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstddef>
#include <vector>

namespace motti {

struct ImpulseRow;

class Impulses final : public btSequentialImpulseConstraintSolver {
 public:
  Impulses();
  ~Impulses() override;

  // The rows of the last group whose iterations were taken here.
  std::size_t RowsTaken() const;

 protected:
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

  std::vector<ImpulseRow> rows_;  // the contacts' and then their frictions', in the order the iterations take them
  std::size_t contacts_ = 0;
  std::size_t frictions_ = 0;
  std::size_t first_pushing_ = 0;  // the first contact with an overlap to push apart
  bool passes_resting_ = false;    // whether the pushing passes the contacts without
  bool rows_made_ = false;         // for the group being solved
};

}  // namespace motti
