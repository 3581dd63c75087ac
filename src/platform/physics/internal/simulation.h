// The physics of one world. Colliders and bodies only report what has changed; the index and the solver catch up
// before the next ray or step. Contacts and passages are delivered after the step, when the rules may do anything.
#pragma once

#include <vector>

#include "platform/core/workers.h"
#include "platform/core/world.h"
#include "platform/physics/internal/sleepers.h"
#include "platform/physics/internal/solver.h"

namespace motti {

class Simulation final : public Service {
 public:
  void Add(ColliderState& collider);
  void Remove(ColliderState& collider);
  // Before a collider that has left is freed: what it overlapped forgets it now, not at the next step.
  void ForgetLeavers() { index_.ForgetLeavers(); }
  void Regroup(ColliderState& collider);
  void NoteMoved(ColliderState& collider);

  void Add(BodyState& body);
  void Remove(BodyState& body);
  // Takes the body out of the solver until it is put together again.
  void Rebuild(BodyState& body);
  void NoteMoved(BodyState& body);

  // One collider may be named to be passed without a look: a round's own, which its path sets out from.
  std::optional<ColliderIndex::Found> Cast(const Ray& ray, LayerSet layers, const Object* ignoring,
                                           const ColliderState* passed = nullptr);
  const ColliderState* GroundAt(Vec3 point) const { return index_.GroundAt(point); }
  std::uint64_t ContactsHash() const { return solver_.ContactsHash(); }

  void Step() override;
  void EndFrame() override;

  LayerTable Layers;

 private:
  struct Impact {
    Object* Own;
    Object* OwnBody;
    Contact Seen;
  };

  void CatchUp();
  void FollowMovedColliders();
  void Leave(ColliderState& collider);
  void Join(ColliderState& collider);
  void Assemble(BodyState& body);
  void Follow(ColliderState& collider);
  void Follow(BodyState& body);
  void WakeAround(Vec3 centre, Vec3 reach, const BodyState* except = nullptr);
  void WakeAround(const btDbvtVolume& box, const BodyState* except);
  void FollowGroundEdits(ColliderState& ground);

  void StepRigidBodies();
  void Fly(BodyState& round);
  void NoteNewTouches();
  void NoteImpact(const Touch& touch);
  void Deliver();

  Workers& workers_ = Use<Workers>();
  ColliderIndex index_{Layers};
  Solver solver_{Layers, index_};
  Sleepers sleepers_;
  std::vector<BodyState*> moving_;  // the free bodies, rigid or swept
  std::vector<BodyState*> awake_;
  std::vector<Ref<Collider>> regrouped_;
  std::vector<Ref<Collider>> moved_colliders_;
  std::vector<Ref<Body>> rebuilt_;
  std::vector<Ref<Body>> moved_bodies_;
  std::vector<Touch> touches_;           // of the step, kept for its room
  std::vector<std::uint64_t> touching_;  // pairs of serials, sorted
  std::vector<Impact> impacts_;
  ColliderIndex::Passages passages_;  // of the step, kept for its room
  std::uint32_t last_serial_ = 0;
};

}  // namespace motti
