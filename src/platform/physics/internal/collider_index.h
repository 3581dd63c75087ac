// Where every switched-on collider is. It answers rays, and keeps track of what is inside which trigger.
//
// Overlaps are only looked for around what has moved or been switched on, so whatever stands still costs nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/internal/state.h"

namespace motti {

class ColliderIndex {
 public:
  struct Found {
    ColliderState* What;
    Crossing Where;
  };
  struct Passage {
    Object* A;
    Object* B;
    bool Entered;
  };

  explicit ColliderIndex(const LayerTable& layers) : layers_(layers) {}

  void AddGround(ColliderState& ground) { grounds_.push_back(&ground); }
  // Adds it, or follows it to where it is now placed.
  void Place(ColliderState& collider);
  // Forgets it, and its overlaps without a word (its partners' lists before the next passages are taken).
  void Remove(ColliderState& collider);
  // What has left since the last round is forgotten by its partners; before a leaver is freed, at the latest.
  void ForgetLeavers();
  void Watch(ColliderState& collider);

  const std::vector<ColliderState*>& Grounds() const { return grounds_; }
  ColliderState* GroundAt(Vec3 point) const;
  std::optional<Found> Cast(Ray ray, LayerSet layers, const Object* ignoring) const;
  template <class Visit>
  void ForEachSolidIn(Vec3 low, Vec3 high, Visit visit) const {
    Walk(solids_.m_root, btDbvtVolume::FromMM(ToBullet(low), ToBullet(high)), visit);
  }

  // What has come into a trigger or gone out of one since the last call, in place of what the list held.
  void TakePassages(std::vector<Passage>& passages);

 private:
  template <class Visit>
  static void Walk(const btDbvtNode* node, const btDbvtVolume& box, Visit& visit) {
    if (!node || !Intersect(node->volume, box)) return;
    if (node->isleaf()) {
      visit(*static_cast<ColliderState*>(node->data));
    } else {
      Walk(node->childs[0], box, visit);
      Walk(node->childs[1], box, visit);
    }
  }

  btDbvt& TreeOf(const ColliderState& collider) { return collider.IsTrigger ? triggers_ : solids_; }
  bool MayOverlap(const ColliderState& a, const ColliderState& b) const;
  void FindOverlaps();
  void WalkTogether(const btDbvtNode* node, std::size_t from, bool all_hold);
  template <class Find>
  void Settle(ColliderState& collider, std::vector<Passage>& passages, Find find);
  void ForgetTogether();

  const LayerTable& layers_;
  btDbvt solids_;
  btDbvt triggers_;
  std::vector<ColliderState*> grounds_;
  std::vector<Ref<Collider>> watched_;
  // Of the wide colliders checked in one round, each with the box it searches and what it was found to overlap, in
  // the order of its own walk through the trees.
  std::vector<ColliderState*> checked_;
  struct WideWalker {
    btDbvtVolume Box;
    LayerSet Meets;  // the layers it meets, weighed against the one each leaf keeps
    bool Sphere;     // which needs less weighing
  };
  std::vector<WideWalker> wide_;
  std::vector<std::vector<ColliderState*>> found_;  // kept for their room
  std::vector<std::uint32_t> walking_;              // those whose boxes meet each node on the way down, a level a run
  std::uint64_t mark_ = 0;
  std::uint64_t rounds_ = 0;
  // Switched off since the last round, in the order they left, each still listing what it overlapped.
  std::vector<ColliderState*> leavers_;
  std::vector<ColliderState*> forgetting_;  // the partners that still list them
  std::vector<std::uint64_t> listed_;       // by their places, those that one partner lists
  std::vector<std::uint32_t> leaver_at_;    // where in that partner's list each stands
};

}  // namespace motti
