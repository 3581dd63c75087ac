/*
 * Picks between a speaker's own clip and a shared one; the result is null when both are.
 */
#include "shell/sound_clips.h"

#include "platform/audio/speaker.h"

namespace motti {

const Clip* OwnOr(const Speaker& speaker, const Clip* shared) { return speaker.Clip ? speaker.Clip : shared; }

}  // namespace motti
