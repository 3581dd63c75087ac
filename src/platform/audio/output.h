// The sound device. It gives a real voice to the playbacks that matter most; without one the game is silent.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

namespace motti {

class Clip;

// For the window program, once its world exists. The output follows every frame by itself and ends with the world.
void OpenSoundDevice();
// While the program is in the background.
void SuspendSoundDevice(bool suspended);

// How one clip came through the mix: the most that the device made of it.
struct Passage {
  float Gain = 0;    // the largest, the listener's own included, while it had a voice
  float Metres = 0;  // how far away it was then
  float Denied = 0;  // the largest gain with which it began and got no voice
};

// What the two ears get, at kSampleRate.
struct Recording {
  std::vector<float> Left;
  std::vector<float> Right;
  std::unordered_map<const Clip*, Passage> Clips;
};

// Runs the world for that long, and mixes its sound into memory in place of a device.
Recording RecordSound(float seconds);
// The same, with `advance` running each frame of the world: a caller may wrap it, say to time the frame without the
// mixing, which a device does on a thread of its own.
Recording RecordSound(float seconds, const std::function<void()>& advance);

}  // namespace motti
