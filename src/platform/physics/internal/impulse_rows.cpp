#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/physics/internal/impulses.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace motti {

struct ImpulseRow {
  btVector3 LinearA;  // of a body that moves: the normal times its inverse mass, as Bullet's push takes it
  btVector3 LinearB;
  btSolverConstraint* Constraint;
  btSolverBody* A;
  btSolverBody* B;
  const float* Total;  // a friction row's contact's impulse, the measure of its limits
  double Reciprocal;   // 1. / the row's inverse effective mass, in double as Bullet's residual takes it
  // Of a body that does not move, its share (of the velocity, of the push) in the change of the row's impulse.
  float StillA;
  float StillB;
  float StillPushA;
  float StillPushB;
  unsigned Moving;  // 1 if A moves, 2 if B does; 4 and 8 if their pushes are plain; 16 if B's share is +0
  // Of a contact that pushes an overlap apart: the next such, and whether contacts with none lie between.
  unsigned NextPushing;
  bool RestingAfter;
};

namespace {

constexpr unsigned kMovesA = 1;
constexpr unsigned kMovesB = 2;
constexpr unsigned kPlainA = 4;  // a moving side whose push needs no factors (see Push)
constexpr unsigned kPlainB = 8;
constexpr unsigned kQuietB = 16;  // a still side B whose share is +0, which takes nothing from any change

// Three lanes of a vector (the fourth goes along unread), multiplied and added lane by lane: each lane is the scalar
// operation on its own, to the bit.
#if defined(__SSE2__)
using Lanes = __m128;

[[gnu::always_inline]] inline Lanes Load(const btVector3& v) { return _mm_loadu_ps(v.m_floats); }
[[gnu::always_inline]] inline void Store(btVector3& v, Lanes lanes) { _mm_storeu_ps(v.m_floats, lanes); }
[[gnu::always_inline]] inline Lanes Splat(float value) { return _mm_set1_ps(value); }
[[gnu::always_inline]] inline Lanes Mul(Lanes a, Lanes b) { return _mm_mul_ps(a, b); }
[[gnu::always_inline]] inline Lanes Add(Lanes a, Lanes b) { return _mm_add_ps(a, b); }

#else
struct Lanes {
  float V[4];
};

inline Lanes Load(const btVector3& v) {
  Lanes lanes;
  std::memcpy(lanes.V, v.m_floats, sizeof lanes.V);
  return lanes;
}
inline void Store(btVector3& v, const Lanes& lanes) { std::memcpy(v.m_floats, lanes.V, sizeof lanes.V); }
inline Lanes Splat(float value) { return {{value, value, value, value}}; }
inline Lanes Mul(const Lanes& a, const Lanes& b) {
  return {{a.V[0] * b.V[0], a.V[1] * b.V[1], a.V[2] * b.V[2], a.V[3] * b.V[3]}};
}
inline Lanes Add(const Lanes& a, const Lanes& b) {
  return {{a.V[0] + b.V[0], a.V[1] + b.V[1], a.V[2] + b.V[2], a.V[3] + b.V[3]}};
}
#endif

// Bullet's btMax, as its iterations keep the largest residual.
[[gnu::always_inline]] inline float Largest(float kept, float residual) {
  const float square = residual * residual;
  return kept > square ? kept : square;
}

#if defined(__SSE2__)
// The velocity along the row of one body, n . v + r . w, each dot as btVector3's: the two dots side by side in lanes.
[[gnu::always_inline]] inline float Along(Lanes normal, Lanes turn, Lanes linear, Lanes angular) {
  const __m128 p = _mm_mul_ps(normal, linear);
  const __m128 q = _mm_mul_ps(turn, angular);
  const __m128 low = _mm_unpacklo_ps(p, q);   // px qx py qy
  const __m128 high = _mm_unpackhi_ps(p, q);  // pz qz
  const __m128 dots = _mm_add_ps(_mm_add_ps(low, _mm_movehl_ps(low, low)), high);
  return _mm_cvtss_f32(_mm_add_ss(dots, _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(1, 1, 1, 1))));
}
#else
inline float Along(const Lanes& normal, const Lanes& turn, const Lanes& linear, const Lanes& angular) {
  const auto dot = [](const Lanes& x, const Lanes& y) { return x.V[0] * y.V[0] + x.V[1] * y.V[1] + x.V[2] * y.V[2]; };
  return dot(normal, linear) + dot(turn, angular);
}
#endif

[[gnu::always_inline]] inline float Along(const btVector3& normal, const btVector3& turn, const btVector3& linear,
                                          const btVector3& angular) {
  return Along(Load(normal), Load(turn), Load(linear), Load(angular));
}

// Bullet's internalApplyImpulse and internalApplyPushImpulse: linear * impulse * linear factor, and
// angular * (impulse * angular factor), added to the body's velocities (given as they stand, and where they are
// kept). A plain side's factors are 1 on the three axes, where multiplying by them changes no bit, and on the fourth
// lane its row's vectors hold zeros that no factor of 1 or +0 changes either: its push leaves them out.
template <bool kPlain>
[[gnu::always_inline]] inline void Push(const btSolverBody& body, const btVector3& linear, const btVector3& angular,
                                        Lanes impulse, Lanes velocity, Lanes turn, btVector3& velocity_kept,
                                        btVector3& turn_kept) {
  if constexpr (kPlain) {
    Store(velocity_kept, Add(velocity, Mul(Load(linear), impulse)));
    Store(turn_kept, Add(turn, Mul(Load(angular), impulse)));
  } else {
    Store(velocity_kept, Add(velocity, Mul(Mul(Load(linear), impulse), Load(body.m_linearFactor))));
    Store(turn_kept, Add(turn, Mul(Load(angular), Mul(impulse, Load(body.m_angularFactor)))));
  }
}

// Bullet's scalar rows: resolveSingleConstraintRowLowerLimit, or resolveSingleConstraintRowGeneric with an upper
// limit; or, pushing, the row of the split penetration, which parts an overlap without giving speed (but for its
// early return, which the caller takes). Returns the residual.
template <bool kPush, bool kUpper, unsigned kMoving>
[[gnu::always_inline]] inline float SolveMoving(const ImpulseRow& row) {
  constexpr auto kLinear = kPush ? &btSolverBody::m_pushVelocity : &btSolverBody::m_deltaLinearVelocity;
  constexpr auto kAngular = kPush ? &btSolverBody::m_turnVelocity : &btSolverBody::m_deltaAngularVelocity;
  constexpr auto kApplied = kPush ? &btSolverConstraint::m_appliedPushImpulse : &btSolverConstraint::m_appliedImpulse;
  btSolverConstraint& c = *row.Constraint;
  btSolverBody& a = *row.A;
  btSolverBody& b = *row.B;
  // A moving body's velocities are read once, for the row's velocity and for its push; but where both sides move,
  // B's are read again after A's push, as they would change if a row ever joined a body to itself.
  Lanes linear_a{};
  Lanes angular_a{};
  Lanes linear_b{};
  Lanes angular_b{};
  const float applied = c.*kApplied;
  float delta = (kPush ? c.m_rhsPenetration : c.m_rhs) - applied * c.m_cfm;
  if constexpr (kMoving & kMovesA) {
    linear_a = Load(a.*kLinear);
    angular_a = Load(a.*kAngular);
    delta -= Along(Load(c.m_contactNormal1), Load(c.m_relpos1CrossNormal), linear_a, angular_a) * c.m_jacDiagABInv;
  } else {
    delta -= kPush ? row.StillPushA : row.StillA;
  }
  if constexpr (kMoving & kMovesB) {
    linear_b = Load(b.*kLinear);
    angular_b = Load(b.*kAngular);
    delta -= Along(Load(c.m_contactNormal2), Load(c.m_relpos2CrossNormal), linear_b, angular_b) * c.m_jacDiagABInv;
  } else if constexpr (!(kMoving & kQuietB)) {
    delta -= kPush ? row.StillPushB : row.StillB;
  }
  const float sum = applied + delta;
  if (sum < c.m_lowerLimit) {
    delta = c.m_lowerLimit - applied;
    c.*kApplied = c.m_lowerLimit;
  } else if (kUpper && sum > c.m_upperLimit) {
    delta = c.m_upperLimit - applied;
    c.*kApplied = c.m_upperLimit;
  } else {
    c.*kApplied = sum;
  }
  const Lanes impulse = Splat(delta);
  if constexpr (kMoving & kMovesA) {
    Push<(kMoving & kPlainA) != 0>(a, row.LinearA, c.m_angularComponentA, impulse, linear_a, angular_a, a.*kLinear,
                                   a.*kAngular);
  }
  if constexpr (kMoving & kMovesB) {
    if constexpr (kMoving & kMovesA) {
      linear_b = Load(b.*kLinear);
      angular_b = Load(b.*kAngular);
    }
    Push<(kMoving & kPlainB) != 0>(b, row.LinearB, c.m_angularComponentB, impulse, linear_b, angular_b, b.*kLinear,
                                   b.*kAngular);
  }
  return static_cast<float>(static_cast<double>(delta) * row.Reciprocal);
}

// Each way of the two bodies moving its own code, with no tests of it within; the commonest, a plain body against one
// that never moves (a man against a structure or the ground), is asked first.
template <bool kPush, bool kUpper>
[[gnu::always_inline]] inline float Solve(const ImpulseRow& row) {
  const unsigned moving = row.Moving;
  if (moving == (kMovesA | kPlainA | kQuietB)) [[likely]] {
    return SolveMoving<kPush, kUpper, kMovesA | kPlainA | kQuietB>(row);
  }
  switch (moving & ~kQuietB) {
    case kMovesA | kPlainA:
      return SolveMoving<kPush, kUpper, kMovesA | kPlainA>(row);
    case kMovesA:
      return SolveMoving<kPush, kUpper, kMovesA>(row);
    case kMovesB:
      return SolveMoving<kPush, kUpper, kMovesB>(row);
    case kMovesB | kPlainB:
      return SolveMoving<kPush, kUpper, kMovesB | kPlainB>(row);
    case kMovesA | kMovesB:
      return SolveMoving<kPush, kUpper, kMovesA | kMovesB>(row);
    case kMovesA | kMovesB | kPlainA:
      return SolveMoving<kPush, kUpper, kMovesA | kMovesB | kPlainA>(row);
    case kMovesA | kMovesB | kPlainB:
      return SolveMoving<kPush, kUpper, kMovesA | kMovesB | kPlainB>(row);
    case kMovesA | kMovesB | kPlainA | kPlainB:
      return SolveMoving<kPush, kUpper, kMovesA | kMovesB | kPlainA | kPlainB>(row);
    default:
      return SolveMoving<kPush, kUpper, 0>(row);
  }
}

[[gnu::always_inline]] inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Whether a moving body's pushes may leave out its factors (see Push): both are 1 on the three axes, and on the fourth
// lane 1 or +0, which a row's zero there meets alike.
bool Plain(const btSolverBody& body) {
  constexpr std::uint32_t kOne = std::bit_cast<std::uint32_t>(1.0f);
  const auto ones = [](const btVector3& factor) {
    const std::uint32_t fourth = Bits(factor.m_floats[3]);
    return Bits(factor.m_floats[0]) == kOne && Bits(factor.m_floats[1]) == kOne && Bits(factor.m_floats[2]) == kOne &&
           (fourth == kOne || fourth == 0);
  };
  return body.m_originalBody && ones(body.m_linearFactor) && ones(body.m_angularFactor);
}

// A solver body's kind as side A: still, moving, or moving and plain.
unsigned char Kind(const btSolverBody& body) {
  if (!body.m_originalBody) return 0;
  return Plain(body) ? kMovesA | kPlainA : kMovesA;
}

// Whether both of a side's vectors in a row hold a zero (of either sign) on the fourth lane.
[[gnu::always_inline]] inline bool ZeroFourth(const btVector3& linear, const btVector3& angular) {
  return ((Bits(linear.m_floats[3]) | Bits(angular.m_floats[3])) << 1) == 0;
}

// A row as the iterations take it, from its constraint, the solver's bodies and their kinds.
[[gnu::always_inline]] inline void MakeRow(btSolverConstraint& c, ImpulseRow& row, bool contact,
                                           btAlignedObjectArray<btSolverBody>& bodies,
                                           const std::vector<unsigned char>& kinds) {
  btSolverBody& a = bodies[c.m_solverBodyIdA];
  btSolverBody& b = bodies[c.m_solverBodyIdB];
  const float jacobian = c.m_jacDiagABInv;
  row.Constraint = &c;
  row.A = &a;
  row.B = &b;
  row.Reciprocal = 1. / static_cast<double>(jacobian);
  // A side's kind, as B's, is A's shifted by one.
  unsigned moving =
      kinds[static_cast<std::size_t>(c.m_solverBodyIdA)] | (kinds[static_cast<std::size_t>(c.m_solverBodyIdB)] << 1);
  const auto side = [&](bool moves, const btSolverBody& body, const btVector3& normal, const btVector3& turn,
                        btVector3& linear, float& still, float& still_push) {
    if (moves) {
      linear = normal * body.internalGetInvMass();
      return;
    }
    still = Along(normal, turn, body.m_deltaLinearVelocity, body.m_deltaAngularVelocity) * jacobian;
    if (contact) still_push = Along(normal, turn, body.m_pushVelocity, body.m_turnVelocity) * jacobian;
  };
  side(moving & kMovesA, a, c.m_contactNormal1, c.m_relpos1CrossNormal, row.LinearA, row.StillA, row.StillPushA);
  side(moving & kMovesB, b, c.m_contactNormal2, c.m_relpos2CrossNormal, row.LinearB, row.StillB, row.StillPushB);
  if ((moving & kPlainA) && !ZeroFourth(row.LinearA, c.m_angularComponentA)) moving &= ~kPlainA;
  if ((moving & kPlainB) && !ZeroFourth(row.LinearB, c.m_angularComponentB)) moving &= ~kPlainB;
  // Taking +0 from the change leaves it as it is, whatever it is, so a plain body against still ground whose share
  // is +0 (as that of a fixture, whose side of the row is zeros) goes without.
  if (moving == (kMovesA | kPlainA) && Bits(row.StillB) == 0 && (!contact || Bits(row.StillPushB) == 0)) {
    moving |= kQuietB;
  }
  row.Moving = moving;
}

}  // namespace

Impulses::Impulses() = default;
Impulses::~Impulses() = default;

std::size_t Impulses::RowsTaken() const { return contacts_ + frictions_; }

bool Impulses::TakesIterations(int numConstraints, const btContactSolverInfo& info) const {
  return numConstraints == 0 && m_tmpSolverNonContactConstraintPool.size() == 0 &&
         m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 &&
         !(info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) &&
         m_resolveSingleConstraintRowGeneric == const_cast<Impulses*>(this)->getScalarConstraintRowSolverGeneric() &&
         m_resolveSingleConstraintRowLowerLimit ==
             const_cast<Impulses*>(this)->getScalarConstraintRowSolverLowerLimit();
}

// A body without its original is never pushed, and its velocities stay as they are through the iterations.
void Impulses::MakeRows() {
  contacts_ = static_cast<std::size_t>(m_tmpSolverContactConstraintPool.size());
  frictions_ = static_cast<std::size_t>(m_tmpSolverContactFrictionConstraintPool.size());
  if (rows_.size() < contacts_ + frictions_) rows_.resize(contacts_ + frictions_);
  kinds_.resize(static_cast<std::size_t>(m_tmpSolverBodyPool.size()));
  for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
    kinds_[static_cast<std::size_t>(i)] = Kind(m_tmpSolverBodyPool[i]);
  }
  // A contact with no overlap to push apart leaves the bodies be, and its residual is (float)(0. * reciprocal),
  // whose square is 0 unless the row is degenerate. After a run of such, the largest residual so far stands if it is
  // above 0 and is 0 otherwise (a NaN, too, gives way to it): the pushing passes them by to that rule.
  first_pushing_ = contacts_;
  passes_resting_ = true;
  ImpulseRow* last_pushing = nullptr;
  for (std::size_t j = 0; j < contacts_; ++j) {
    btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[static_cast<int>(j)]];
    ImpulseRow& row = rows_[j];
    MakeRow(c, row, true, m_tmpSolverBodyPool, kinds_);
    if (c.m_rhsPenetration) {
      if (last_pushing) {
        last_pushing->NextPushing = static_cast<unsigned>(j);
      } else {
        first_pushing_ = j;
      }
      last_pushing = &row;
      row.RestingAfter = false;
    } else {
      if (last_pushing) last_pushing->RestingAfter = true;
      if (static_cast<float>(0.0 * row.Reciprocal) != 0) passes_resting_ = false;
    }
  }
  if (last_pushing) last_pushing->NextPushing = static_cast<unsigned>(contacts_);
  for (std::size_t j = 0; j < frictions_; ++j) {
    btSolverConstraint& c =
        m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[static_cast<int>(j)]];
    ImpulseRow& row = rows_[contacts_ + j];
    MakeRow(c, row, false, m_tmpSolverBodyPool, kinds_);
    row.Total = &m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
  }
}

// As Bullet's: the pushing apart first, then up to the most iterations, until the residual of all rows is within
// the threshold; and the same account of the solving.
btScalar Impulses::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& info, btIDebugDraw* draw) {
  if (!TakesIterations(numConstraints, info)) {
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, draw);
  }
  MakeRows();
  rows_made_ = true;
  solveGroupCacheFriendlySplitImpulseIterations(bodies, numBodies, manifolds, numManifolds, constraints, numConstraints,
                                                info, draw);
  const int most = std::max(m_maxOverrideNumSolverIterations, info.m_numIterations);
  for (int iteration = 0; iteration < most; ++iteration) {
    m_leastSquaresResidual = solveSingleIteration(iteration, bodies, numBodies, manifolds, numManifolds, constraints,
                                                  numConstraints, info, draw);
    if (m_leastSquaresResidual <= info.m_leastSquaresResidualThreshold || iteration >= most - 1) {
      m_analyticsData.m_numSolverCalls++;
      m_analyticsData.m_numIterationsUsed = iteration + 1;
      m_analyticsData.m_islandId = numBodies > 0 ? bodies[0]->getCompanionId() : -2;
      m_analyticsData.m_numBodies = numBodies;
      m_analyticsData.m_numContactManifolds = numManifolds;
      m_analyticsData.m_remainingLeastSquaresResidual = m_leastSquaresResidual;
      break;
    }
  }
  rows_made_ = false;
  return 0;
}

// Bullet's own bumps a global count of its split rows, which nothing reads; these loops do not.
void Impulses::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                             btPersistentManifold** manifolds, int numManifolds,
                                                             btTypedConstraint** constraints, int numConstraints,
                                                             const btContactSolverInfo& info, btIDebugDraw* draw) {
  if (!rows_made_) {
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, draw);
  }
  if (!info.m_splitImpulse) return;
  const std::span<const ImpulseRow> contacts(rows_.data(), contacts_);
  for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
    float residual = 0;
    if (passes_resting_) {
      for (std::size_t j = first_pushing_; j < contacts_; j = contacts[j].NextPushing) {
        residual = Largest(residual, Solve<true, false>(contacts[j]));
        if (contacts[j].RestingAfter) residual = residual > 0 ? residual : 0.0f;
      }
    } else {
      for (const ImpulseRow& row : contacts) {
        const float resting = static_cast<float>(0.0 * row.Reciprocal);
        residual = Largest(residual, row.Constraint->m_rhsPenetration ? Solve<true, false>(row) : resting);
      }
    }
    if (residual <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1) break;
  }
}

btScalar Impulses::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                        btPersistentManifold** manifolds, int numManifolds,
                                        btTypedConstraint** constraints, int numConstraints,
                                        const btContactSolverInfo& info, btIDebugDraw* draw) {
  if (!rows_made_) {
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, draw);
  }
  float residual = 0;
  if (iteration >= info.m_numIterations) return residual;
  for (const ImpulseRow& row : std::span(rows_.data(), contacts_)) {
    residual = Largest(residual, Solve<false, false>(row));
  }
  for (const ImpulseRow& row : std::span(rows_.data() + contacts_, frictions_)) {
    const float total = *row.Total;
    if (total > 0) {
      btSolverConstraint& c = *row.Constraint;
      c.m_lowerLimit = -(c.m_friction * total);
      c.m_upperLimit = c.m_friction * total;
      residual = Largest(residual, Solve<false, true>(row));
    }
  }
  return residual;
}

}  // namespace motti
