// A place on a fixed map that one side holds, with a frame of its own: offsets are (right, towards the enemy) in
// metres, so that one layout serves either army wherever it faces.
#pragma once

#include <string_view>

#include "common/side.h"
#include "content/maps/landscape.h"
#include "platform/core/core.h"

namespace motti {

class StrongpointControl;

struct Post {
  // Another frame within this one.
  [[nodiscard]] Post At(Vec2 offset, float turn = 0) const;
  // The same army at another place of the map.
  [[nodiscard]] Post Moved(Vec2 centre, float heading) const;
  Vec2 Place(Vec2 offset) const;
  Vec3 Spot(Vec2 offset) const { return GroundAt(*Ground, Place(offset)); }
  // Whichever of the two is this army's.
  const Template& Own(const Template& finnish, const Template& soviet) const {
    return *BySide(Army, &finnish, &soviet);
  }

  // An empty object, to build something on.
  Object& Plot(std::string_view name, Vec2 offset, float turn = 0) const;
  Object& Put(const Template& what, Vec2 offset, float turn = 0) const;
  // Evenly from one end to the other, a little out of line.
  void Row(const Template& what, int count, Vec2 from, Vec2 to, float turn = 0) const;

  Object& Man(const Template& kind, Vec2 offset) const;
  // Abreast, about that place.
  void Men(const Template& kind, int count, Vec2 offset) const;
  // A gun, mortar, stand or machine gun, with two men to work it.
  void Gun(const Template& kind, Vec2 offset, float turn = 0) const;
  // With a crew; its loss is made good while the army holds the post's stronghold.
  void Vehicle(const Template& kind, Vec2 offset, float turn = 0) const;
  void Park(const Template& kind, Vec2 offset, float turn = 0) const;

  // Raises the stronghold here, with a hospital bed behind it. Its men appear within 12 m of the centre.
  void Hold(std::string_view name);
  // The same for the camp where recruits gather and riders are raised.
  void Encamp(std::string_view name);
  // The player of this side begins here, by the officers' quarters, a radio and a doctor.
  void Headquarters(int start_sector, Vec2 offset) const;

  Side Army = Side::kNone;
  int Sector = 0;
  Vec2 Centre{0, 0};
  float Heading = 0;
  Ref<Terrain> Ground;
  Ref<Object> Troops;  // the group that its men belong to, if the sector switches them
  Ref<StrongpointControl> Stronghold;
};

// The Finns face south and the Soviets north.
inline float HeadingOf(Side side) { return BySide(side, 180.0f, 0.0f); }

// A stronghold as a map's table lists it.
struct Position {
  std::string_view Name;
  Side Holder;
  Vec2 Centre;
  void (*Layout)(const Post&);
  float Heading = HeadingOf(Holder);
};

// Raises the stronghold and what stands round it. `front` gives the ground, the sector and the group.
Post Occupy(Post front, const Position& position);

}  // namespace motti
