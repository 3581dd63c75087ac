// What the templates of soldiers, officers, riders and formations are put together from.
#pragma once

#include "common/side.h"
#include "content/figures/outfit.h"
#include "platform/core/core.h"

namespace motti {

class FootBrain;
class SoldierMotor;

// Everyone's grip on the ground, from which the speeds follow.
inline constexpr float kFooting = 0.35f;

// Generated bases lie up to 780 m apart, and a man who is switched off takes no part in the war.
template <class Brain, class Switch>
void SetSwitchingRanges(Brain& brain, Switch& distance_switch) {
  brain.DisableRange = 900;
  brain.DisableRangeVisible = 1000;
  distance_switch.DisableRange = 850;
  distance_switch.DisableRangeVisible = 950;
}

// Where a blow lands, in its owner's frame.
struct Sweeping {
  Vec3 Size;
  Vec3 Centre;
};

// A child with a trigger sphere.
Object& AddSense(Object& unit, std::string_view name, float radius);
// A solid child, hidden between blows, that passes through its own side.
Object& AddBlade(Object& man, std::string_view name, Side side, const Sweeping& reach);
// A hidden label over his head.
Object& AddLabel(Object& man, std::string_view name, float height, std::string text = {});

SoldierMotor& AddFootBody(Object& man, Side side, const Outfit& dress);
// Gives the brain its body, its labels and its distance switch.
void WireFootBrain(FootBrain& brain, SoldierMotor& body, Side side);

}  // namespace motti
