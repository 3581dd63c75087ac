#include "content/sounds/bugles.h"

#include "content/sounds/band.h"

namespace motti::clips {
namespace {

// A bugle has no valves: its notes are C4, G4, C5, E5 and G5, and it is pitched a tone below what is written.
Clip::Recipe Call(float units_per_minute, std::string_view notes) {
  return [=](Studio& studio) -> Wave {
    Wave call = band::Melody(studio, {units_per_minute, 4, notes}, band::Brass, -2).Boost(1300, 1.5, 1);
    return call.Echo(0.23, 0.16).Reverb(1.2, 0.45).Trim().Level(0.9);
  };
}

}  // namespace

const Clip kBugleAttention("BugleAttention", Call(480, "G4:3 G4 E5:4 C5:2 G5:8"));
const Clip kBugleCharge("BugleCharge", Call(620, "C5 C5 C5:2 E5 E5 E5:2 C5 E5 G5:2 E5 C5 E5:2 G5:8"));
const Clip kBugleRetreat("BugleRetreat", Call(480, "G5:3 E5 C5:2 G4:2 E5:3 C5 G4:2 G4:2 C4:8"));
const Clip kBugleDefeat("BugleDefeat", Call(260, "E5:4 C5:3 G4 C5:6 -:1 G4:3 C5 G4:4 C4:10"));
const Clip kBugleCeaseFiring("BugleCeaseFiring", Call(420, "E5:2 E5:2 G4:6 -:2 E5:2 E5:2 G4:8"));
const Clip kBugleRally("BugleRally", Call(540, "G4 C5 E5:2 C5:2 E5:2 G4 C5 G5:2 E5:2 G5:2 E5:3 G4 C5:8"));
const Clip kBugleRecall("BugleRecall", Call(440, "C5:3 E5 G4:4 C5:3 E5 G4:4 E5:2 G5:2 C5:8"));
const Clip kBugleLeftWheel("BugleLeftWheel", Call(480, "E5:2 E5 E5 C5:2 G4:6"));
const Clip kBugleRightWheel("BugleRightWheel", Call(480, "G4:2 G4 G4 C5:2 E5:6"));

}  // namespace motti::clips
