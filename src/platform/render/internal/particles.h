// Works out everything soft that a view sees (particles, trails, the glow around lamps) and the light that it casts.
#pragma once

#include "platform/render/internal/quads.h"

namespace motti {

// Furthest first, for the sprite sheet.
std::vector<Quad> GatherSprites(const View& view);
// The lamps and fires that matter most to the view.
std::vector<Glimmer> GatherGlimmers(const View& view);

}  // namespace motti
