// The rigid bodies that sleep, and the boxes that their solid colliders hold in the index. What moves wakes whatever
// sleeps around it; nearly all that lies around a mover is awake or its own, and the few sleepers, kept in order along
// one axis, are found without a walk through every collider of the index.
//
// A box here is the one its collider's leaf holds, and a leaf's box lies within all above it, so the bodies met here
// are those a walk of the index would meet asleep. The list is taken afresh before it is read whenever it may be out of
// date: when a body has fallen asleep or joined the solver asleep, when one is switched off, when a solid collider
// joins or leaves a listed body, and when the leaf of a collider listed here is given another box.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/internal/state.h"

namespace motti {

class Sleepers {
 public:
  // After a step, or when a body joins the solver: one that sleeps is listed.
  void Note(BodyState& body) {
    if (body.Rigid.isActive() || std::exchange(body.Sleeps, true)) return;
    bodies_.push_back(&body);
    fresh_ = false;
  }
  // Before the body may be freed.
  void Forget(BodyState& body) {
    if (!std::exchange(body.Sleeps, false)) return;
    std::erase(bodies_, &body);
    fresh_ = false;
  }
  // Its collider's leaf has been given another box.
  void Moved(const ColliderState& collider) {
    if (collider.Sleeping == generation_) fresh_ = false;
  }
  // A solid collider joined or left the body; only a listed body's colliders are here.
  void Regrouped(const BodyState& body) {
    if (body.Sleeps) fresh_ = false;
  }

  // Visits every body in the list, awake or not, one of whose solid colliders holds a box in the index that meets this.
  template <class Visit>
  void ForEachIn(const btDbvtVolume& box, Visit visit) {
    if (!fresh_) Gather();
    // Every entry before the first that it or one before it reaches as far right as the box's left side ends before
    // the box begins.
    auto entry = entries_.begin() + (std::ranges::lower_bound(rights_, box.Mins().x()) - rights_.begin());
    for (; entry != entries_.end() && entry->Box.Mins().x() <= box.Maxs().x(); ++entry) {
      if (Intersect(entry->Box, box)) visit(*entry->Body);
    }
  }

 private:
  struct Entry {
    btDbvtVolume Box;
    BodyState* Body;
  };

  void Gather() {
    fresh_ = true;
    ++generation_;
    entries_.clear();
    // Those awake again are left out, so that their colliders' moves do not keep the list changing.
    std::erase_if(bodies_, [](BodyState* body) {
      const bool sleeps = body->Rigid.isInWorld() && !body->Rigid.isActive();
      body->Sleeps = sleeps;
      return !sleeps;
    });
    for (BodyState* body : bodies_) {
      for (ColliderState* collider : body->Members) {
        if (collider->IsTrigger || !collider->Leaf) continue;
        collider->Sleeping = generation_;
        entries_.push_back({collider->Leaf->volume, body});
      }
    }
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return entry.Box.Mins().x(); });
    rights_.clear();
    float right = -std::numeric_limits<float>::infinity();
    for (const Entry& entry : entries_) rights_.push_back(right = std::max(right, entry.Box.Maxs().x()));
  }

  std::vector<BodyState*> bodies_;  // perhaps awake since
  std::vector<Entry> entries_;      // ordered by the boxes' left sides
  std::vector<float> rights_;       // the furthest right side of each entry and those before it
  std::uint32_t generation_ = 1;    // of the entries, marked on their colliders
  bool fresh_ = true;
};

}  // namespace motti
