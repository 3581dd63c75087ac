/*
 * Drives the scale of the picture, or else the button, along a triangle wave while On is set.
 */
#include "shell/button_size_flip_flop.h"

#include "platform/ui/widgets.h"

namespace motti {

void ButtonSizeFlipFlop::Frame() {
  if (!On) return;
  // Runs from 0 to 2, one pulse: at a Frequency of 2 that takes a second, and the peak is at 1.
  const float phase = std::fmod(Now() * Frequency, 2.0f);
  Object& target = ImageRaw ? ImageRaw->Self() : OrderIcon->Self();
  target.SetLocalScale(Vec3(1 + SizeFactorIncrease * (1 - std::abs(phase - 1))));
}

}  // namespace motti
