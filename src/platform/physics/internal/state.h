// What the engine keeps behind each Collider and Body.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/geometry.h"

namespace motti {

class Simulation;

// What the detectors' walks read of every collider they pass comes first, within one line of the cache.
struct alignas(64) ColliderState {
  Object& Self() const { return Owner.Self(); }
  bool IsGround() const { return Form.Kind == Shape::Form::kGround; }
  bool IsRound() const;
  Object& BodyObject() const;
  // Whether its object or its body's listens for hits: asked of every contact after every step, and kept.
  bool WantsHits() const;

  Solid Placed;     // while it is switched on
  Layer OnLayer{};  // the same: its object's, taken again whenever that changes, to spare a look at the object
  bool IsTrigger = false;
  bool HearsAll = true;         // unless its object hears only of the tags in `Heard`
  std::int16_t Child = -1;      // its place in its body's compound, while in the solver, unless it is the body's own
  BodyState* OfBody = nullptr;  // while it is switched on
  // For triggers. The mark lies with what the walks read; what takes in an overlap or forgets one reads the rest, in
  // the next line of the cache with the form. An overlap is listed at both ends.
  std::uint64_t Mark = 0;
  std::vector<ColliderState*> Overlaps;
  Object* Of = nullptr;  // its object, while it is switched on, to spare a look at its component
  std::vector<Tag> Heard;
  // Once switched off, until its partners forget it: its place among those that leave with it, from 1.
  std::uint32_t Leaving = 0;
  std::uint32_t LeaversListed = 0;  // of those, how many this one lists, while they are forgotten
  Collider& Owner;
  Shape Form;
  std::unique_ptr<btConvexShape> Convex;  // for the solver
  float Friction;
  bool MeetsTrees = true;

  // While it is switched on.
  std::uint32_t Serial = 0;  // new each time, so that every touch begins afresh
  Ref<Terrain> Ground;
  std::size_t GroundEditsSeen = 0;
  Vec3 Scale{1, 1, 1};
  btDbvtNode* Leaf = nullptr;
  std::uint32_t Sleeping = 0;  // the generation of the sleepers' list that holds its box
  bool AwaitsRegroup = false;
  mutable bool HitsWanted = false;
  mutable std::uint32_t HitsWantedAt = 0;  // Object::HitListenersGained() when HitsWanted was taken; 0 when it is not

  // For the solver.
  std::unique_ptr<btCollisionObject> Fixture;  // its immovable form, unless its body's rigid form stands for it
  btPersistentManifold* Footing = nullptr;     // its contacts with ground and trunks
  Ref<Collider> StandsOn;                      // the ground of those contacts

  Solid Watched;  // where it was when its overlaps were last checked
  bool AwaitsWatch = false;
  // Apart from what listing the touches reads, as a helper lists them while the bodies take their poses.
  bool AwaitsPlacing = false;
  Simulation& Physics;  // beside the flag that a move sets
  btDbvtVolume Bounds;  // the upright box around it where it was last placed in the index
};

struct BodyState {
  BodyState(Body& owner, const BodySettings& settings);

  Object& Self() const { return Owner.Self(); }
  bool IsFree() const { return !Settings.Kinematic && !Held; }
  bool IsRigid() const { return IsFree() && Settings.Swept == Sweep::kNone; }
  Vec3 Velocity() const { return FromBullet(Rigid.getLinearVelocity()); }

  // What every step reads or sets of every moving body, awake or not, comes first.
  Body& Owner;
  Simulation& Physics;
  bool Held = false;
  bool Sleeps = false;  // listed among the sleepers
  BodySettings Settings;
  // Of the last step.
  Vec3 VelocityBefore = kZero;
  DrawLag Undo;  // would take the step back
  DrawLag Lag;
  // Taking a pose writes these with Undo, away from the list of solids, which a helper reads meanwhile to list the
  // touches.
  bool AwaitsPlacing = false;
  Pose Known;  // the object's pose as physics last saw it

  btRigidBody Rigid;  // holds the velocities also when it is not in the solver
  Vec3 Force = kZero;
  Vec3 Torque = kZero;

  // While it is switched on.
  std::vector<ColliderState*> Members;
  std::vector<ColliderState*> Solids;  // in the order of the compound's children
  std::unique_ptr<btCompoundShape> Compound;
  Vec3 Centre = kZero;  // of mass, along the object's axes
  Vec3 Extent{1, 1, 1};
  int Depth = 0;         // the number of bodies above it
  bool Carries = false;  // a rigid body hangs below it, and needs fixtures to stand on
  bool Moving = false;   // listed among the simulation's moving bodies
  bool AwaitsRebuild = false;

  // For swept bodies.
  bool Spent = false;
  std::uint32_t Touching = 0;  // the serial of what it met in the last step

  // The two poses that its box in the solver's broadphase was last made from, where and where foretold; none until
  // it is made in a step, and none again when the box around its parts changes. The same two give the same box.
  struct {
    btTransform Where;
    btTransform Foretold;
    bool Kept = false;
  } Boxed;
};

inline bool ColliderState::IsRound() const { return OfBody && OfBody->Settings.Swept != Sweep::kNone; }
inline Object& ColliderState::BodyObject() const { return OfBody ? OfBody->Self() : Self(); }
inline bool ColliderState::WantsHits() const {
  if (HitsWantedAt != Object::HitListenersGained()) {
    HitsWanted = Self().AnyOverrides(Hook::kHit) || BodyObject().AnyOverrides(Hook::kHit);
    HitsWantedAt = Object::HitListenersGained();
  }
  return HitsWanted;
}

class LayerTable {
 public:
  LayerTable() { partners_.fill(LayerSet::All()); }

  LayerSet PartnersOf(Layer layer) const { return partners_[static_cast<int>(layer)]; }
  bool Meet(const ColliderState& a, const ColliderState& b) const { return PartnersOf(a.OnLayer).Has(b.OnLayer); }
  void Set(Layer a, Layer b, bool meet) {
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
      LayerSet& partners = partners_[static_cast<int>(from)];
      partners = meet ? partners.With({to}) : partners.Without({to});
    }
  }

  LayerSet SeenByRays = LayerSet::All();

 private:
  std::array<LayerSet, 32> partners_;
};

// Two solid colliders in contact.
struct Touch {
  ColliderState* A;
  ColliderState* B;
  Vec3 Point;
  Vec3 Normal;  // from B towards A
  bool Firm;    // really touching, not just about to
};

}  // namespace motti
