// A structure's looks and solid shapes, in each season and state of damage, from one function on a Site.
#pragma once

#include <deque>
#include <string>

#include "content/buildings/site.h"
#include "platform/core/core.h"

namespace motti {

class Design {
 public:
  using Draw = void (*)(const Site&);
  enum Kind { kLasting, kBreakable };

  Design(std::string_view name, Kind kind, Draw draw);
  Design(std::string_view name, Draw draw) : Design(name, kLasting, draw) {}

  // A new child of `parent` with the look and the colliders. It wears snow in a winter battle.
  Object& Raise(Object& parent, Tag tag, Wear wear = Wear::kIntact) const;
  const Model& LookOf(bool winter, Wear wear = Wear::kIntact) const;

 private:
  Draw draw_;
  std::deque<std::string> names_;  // the models only refer to theirs
  std::deque<Model> looks_;
};

}  // namespace motti
