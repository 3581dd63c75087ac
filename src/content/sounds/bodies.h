// Men on the move, and their wordless cries, which serve both sides.
#pragma once

#include "content/sounds/phrase.h"

namespace motti::clips {

extern const Clip kFootsteps;  // loop
extern const Clip kSkiing;     // loop

extern const Phrase kBark;  // an officer's short call
extern const Phrase kWarCry;
extern const Phrase kGrunt;
extern const Phrase kGroan;
extern const Phrase kScream;

}  // namespace motti::clips
