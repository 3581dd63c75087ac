// The sound device. It gives a real voice to the playbacks that matter most; without one the game is silent.
#pragma once

namespace motti {

// For the window program, once its world exists. The output follows every frame by itself and ends with the world.
void OpenSoundDevice();
// While the program is in the background.
void SuspendSoundDevice(bool suspended);

}  // namespace motti
