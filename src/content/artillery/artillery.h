#pragma once

namespace motti {

struct Battle;

// The artillery's manager and panels, and the templates of guns, mortars and machine guns.
void AddArtillery(const Battle& battle);

}  // namespace motti
