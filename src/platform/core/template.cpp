/*
 * Makes a root or child object under the template's name, poses it and lets the template's
 * function fill it. Both ways of spawning end in one helper, which notes the spawn and holds back
 * hooks until the tree is built.
 */
#include "platform/core/template.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace motti {
namespace {

// Runs before the object is made, so a null template leaves no empty object behind.
std::string_view NameOf(const Template* from) {
  if (!from) RaiseFault("spawned a template that is not set");
  return from->Name();
}

Object& BuildInto(Object& root, const Template& from) {
  World::Current().NoteSpawn(from);
  World::Current().Build([&] { from.Build(root); });
  return root;
}

}  // namespace

Template::Template(std::string_view name, void (*build)(Object&)) : Catalogued(name), build_(build) {}

Template::~Template() = default;

Object& Spawn(const Template* from, Vec3 position, Quat rotation) {
  Object& root = NewObject(NameOf(from), position);
  root.SetLocalRotation(rotation);
  return BuildInto(root, *from);
}

Object& SpawnUnder(Object& parent, const Template* from, Vec3 local_position, Vec3 local_angles) {
  Object& root = parent.AddChild(NameOf(from), local_position, local_angles);
  root.SetLayer({});
  return BuildInto(root, *from);
}

}  // namespace motti
