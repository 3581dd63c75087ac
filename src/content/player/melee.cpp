/*
 * Hangs three hidden trigger volumes under the eyes, for butt, bayonet and saber, and hands a
 * reference to each to the tool control that works the weapon. As children of the eyes they turn
 * with his view. Both tool controls are reached through their Instance, which must be set before
 * AddPlayerEdges runs.
 */
#include "content/player/melee.h"

#include "common/layers.h"
#include "platform/physics/collider.h"
#include "player/weapons/musket_bayonet_attack_col.h"
#include "player/weapons/musket_melee_attack_col.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/saber_dmg_col.h"
#include "player/weapons/saber_tool_control.h"

namespace motti {
namespace {

template <class Rule>
Rule& AddEdge(Object& wielder, std::string_view name, const Shape& shape, Vec3 at, Vec3 angles = kZero) {
  Object& edge = wielder.AddChild(name, at, angles);
  edge.Hide();
  edge.SetLayer(layers::kDetectors);
  edge.Add<Trigger>(shape);
  return edge.Add<Rule>();
}

}  // namespace

// The blades slant down from his shoulder, so that they also reach a man from the saddle.
void AddPlayerEdges(Object& eyes) {
  MusketToolControl& rifle = *MusketToolControl::Instance;
  rifle.MusketMeleeAttackCol =
      AddEdge<MusketMeleeAttackCol>(eyes, "ButtEdge", Shape::Sphere(0.5f), {0, -0.3f, 0.9f}).Self();
  rifle.MusketBayonetAttackCol =
      AddEdge<MusketBayonetAttackCol>(eyes, "BayonetEdge", Shape::Capsule(0.1f, 1.9f), {0, -0.4f, 1.25f}, {100, 0, 0})
          .Self();

  // The saber's link runs both ways: the edge learns its control and the control its edge.
  auto& edge = AddEdge<SaberDmgCol>(eyes, "SaberEdge", Shape::Capsule(0.1f, 0.9f), {0, -0.55f, 1.15f}, {120, 20, 0});
  edge.FromSaberToolControl = SaberToolControl::Instance;
  SaberToolControl::Instance->SaberDmgCol = edge.Self();
}

}  // namespace motti
