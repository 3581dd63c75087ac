// Bullet's rigid-body world, fed from our colliders and bodies.
//
// A free body is one rigid form made of its colliders. Every other collider is a fixture: immovable to the solver,
// however it is moved. A body that carries others is both, and its fixtures meet only its passengers, who can
// therefore stand on it without pushing it.
//
// The ground is not a Bullet shape. Each collider feels for it with its corners, against the triangle below each: that
// is cheap, knows no edges to snag on and no seams between tiles, and lifts whatever has got underneath.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/internal/box_sweep.h"
#include "platform/physics/internal/collider_index.h"
#include "platform/physics/internal/compound_pairs.h"
#include "platform/physics/internal/convex_pairs.h"
#include "platform/physics/internal/impulses.h"

namespace motti {

class Workers;

class Solver {
 public:
  Solver(const LayerTable& layers, const ColliderIndex& index);
  ~Solver();

  static void MakeConvex(ColliderState& collider);
  void AddFixture(ColliderState& collider);
  void MoveFixture(ColliderState& collider);
  void RemoveFixture(ColliderState& collider);

  void AddRigid(BodyState& body);
  void RemoveRigid(BodyState& body);
  static void UpdateMass(BodyState& body);
  // The object was moved by code or by its parent.
  void MoveRigid(BodyState& body);
  // The collider may have moved within its body. Most colliders are no part of a compound, and are passed over here.
  void MoveMember(ColliderState& collider) {
    if (collider.Child >= 0) MovePart(collider);
  }

  void Step(std::span<BodyState* const> awake);
  // Of the last step, where at least one of the two listens, in place of what `touches` held. It reads only the
  // contacts and the colliders, so a helper may list them while the bodies take their poses.
  void Touches(std::span<BodyState* const> bodies, std::vector<Touch>& touches) const;
  // Over every manifold and its points, in the order the solver takes them: the same contacts give the same hash.
  std::uint64_t ContactsHash() const;

 private:
  void MovePart(ColliderState& collider);
  class Batches;
  class Dispatcher;
  class Dynamics;
  class Islands;
  class PairFilter;

  void TakeReshapedBox();
  void FeelGround(ColliderState& collider, std::vector<Trunk>& trunks) const;
  void FeelTrunks(ColliderState& collider, const Terrain& terrain, Vec3 origin, float reach, const auto& add_contact,
                  std::vector<Trunk>& trunks) const;

  const LayerTable& layers_;
  const ColliderIndex& index_;
  Workers& workers_;
  btDefaultCollisionConfiguration configuration_{ConvexPairs::Settings()};
  ConvexPairs convex_pairs_{configuration_};
  CompoundPairs compound_pairs_{configuration_};
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<PairFilter> filter_;
  BoxSweep broadphase_;
  Impulses impulses_;
  std::unique_ptr<Dynamics> dynamics_;
  btSphereShape no_shape_{1};
  btCollisionObject ground_;
  std::vector<std::vector<Trunk>> trunks_;  // each piece of the bodies feeling the ground has its own
  BodyState* reshaped_ = nullptr;           // whose compound's box is still to be taken again
};

}  // namespace motti
