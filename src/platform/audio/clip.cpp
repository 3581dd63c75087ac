#include "platform/audio/clip.h"

namespace motti {

float Clip::Length() const { return 1; }

}  // namespace motti
