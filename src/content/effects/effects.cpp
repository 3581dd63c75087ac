/*
 * Hangs effects, lamps and trails on the objects of other content. Effects and lamps become child
 * objects, so that they can be placed, shown and hidden apart from their parent. Trails are parts
 * of the round itself and follow its path. What is returned is the piece that the caller will go
 * on to handle.
 */
#include "content/effects/effects.h"

#include "platform/core/object.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/trail.h"

namespace motti {

Emitter& AddEffect(Object& parent, std::string_view name, const Effect& effect, Vec3 local_position,
                   Vec3 local_angles) {
  return parent.AddChild(name, local_position, local_angles).Add<Emitter>(effect);
}

Object& AddHiddenEffect(Object& parent, std::string_view name, const Effect& effect, Vec3 local_position,
                        Vec3 local_angles) {
  Object& object = parent.AddChild(name, local_position, local_angles);
  // Hidden before the emitter is added, so that an effect that plays once is not spent before it
  // is first shown.
  object.Hide();
  object.Add<Emitter>(effect);
  return object;
}

Object& AddNightLamp(Object& parent, std::string_view name, Vec3 local_position, Colour tint, float range) {
  Object& light = parent.AddChild(name, local_position);
  Lamp& lamp = light.Add<Lamp>();
  lamp.Tint = tint;
  lamp.Range = range;
  light.Hide();
  return light;
}

Trail& AddTracer(Object& round, float width) {
  Trail& trail = round.Add<Trail>();
  // So short a life still leaves a long streak: at 800 m/s, 0.06 s makes 48 m.
  trail.Lifetime = 0.06f;
  trail.StartWidth = width;
  trail.EndWidth = width / 2;
  trail.StartColour = Colour::Hex(0xffd27a);
  trail.EndColour = Colour::Hex(0xff6a20, 0);
  trail.Glows = true;
  return trail;
}

Trail& AddSmokeTrail(Object& round, float width) {
  Trail& trail = round.Add<Trail>();
  trail.Lifetime = 1.2f;
  trail.StartWidth = width;
  // The smoke widens as it ages, from 0.25 to 1 m at the default width, while it fades to nothing.
  trail.EndWidth = width * 4;
  trail.StartColour = Colour::Hex(0xb4b4b4, 0.55f);
  trail.EndColour = Colour::Hex(0xd0d0d0, 0);
  return trail;
}

}  // namespace motti
