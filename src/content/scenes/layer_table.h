#pragma once

#include "common/layers.h"

namespace motti {

// The layers that rays pass by unless they name them: what only the rules or a tap on the map meet.
inline constexpr LayerSet kUnseenByRays{layers::kFinnishBlades,    layers::kSovietBlades, layers::kFormations,
                                        layers::kMapIcons,         layers::kHeld,         layers::kFinnishBunkerEntry,
                                        layers::kSovietBunkerEntry};

// Says which layers meet. Every battle scene runs it first.
void ApplyLayerTable();

}  // namespace motti
