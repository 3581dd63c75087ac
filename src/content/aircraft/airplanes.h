// The airplanes. Put on the ground, one stands itself on its wheels, and its pilot takes off within half a minute.
#pragma once

#include "platform/core/core.h"

namespace motti {

namespace templates {

extern const Template kFokkerXXI, kTupolevSB2FIN;
extern const Template kI16, kI15, kSturmovikIL2, kTupolevSB2RUS;
extern const Template kFokkerXXIParked, kI16Parked;

}  // namespace templates

// Takes the crew out of an airplane that has not started yet, which leaves it to the player.
void LeaveUnmanned(const Object& airplane);

// Where an airplane that takes off from open country stands, and which way it faces.
struct TakeOff {
  Vec3 Start;
  float Heading;
};

// Fells the trees on the run ahead of each of the airplanes, as far as it flies before it clears the tops, one run
// after another. An airplane that meets a tree comes down.
void ClearTakeOffRuns(std::span<const TakeOff> take_offs);

}  // namespace motti
