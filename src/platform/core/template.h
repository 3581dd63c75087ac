// A template is a function that builds an object tree and wires its references.
#pragma once

#include <string_view>

#include "platform/core/catalogue.h"
#include "platform/core/object.h"

namespace motti {

// Defined as a constant of the content; the rules hold a pointer to it.
class Template final : public Catalogued<Template> {
 public:
  Template(std::string_view name, void (*build)(Object& root));
  ~Template();

  void Build(Object& root) const { build_(root); }

 private:
  void (*build_)(Object& root);
};

// A new copy. Its `Created` and `SwitchedOn` run at once (within a scene or another template: when that is complete),
// and its `Started` only after the caller has returned. A null template is a fault.
Object& Spawn(const Template* from, Vec3 position = kZero, Quat rotation = kUnturned);
// The same as a child, posed within the parent.
Object& SpawnUnder(Object& parent, const Template* from, Vec3 local_position = kZero, Vec3 local_angles = kZero);

}  // namespace motti
