#include "platform/audio/output.h"

namespace motti {

void OpenSoundDevice() {}
void SuspendSoundDevice(bool) {}

}  // namespace motti
