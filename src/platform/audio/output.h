// The sound device. It gives a real voice to the playbacks that matter most; without one the game is silent.
#pragma once

#include <vector>

namespace motti {

// For the window program, once its world exists. The output follows every frame by itself and ends with the world.
void OpenSoundDevice();
// While the program is in the background.
void SuspendSoundDevice(bool suspended);

// What the two ears get, at kSampleRate.
struct Recording {
  std::vector<float> Left;
  std::vector<float> Right;
};

// Runs the world for that long, and mixes its sound into memory in place of a device.
Recording RecordSound(float seconds);

}  // namespace motti
