#pragma once

namespace motti {

// Says which layers meet. Every battle scene runs it first.
void ApplyLayerTable();

}  // namespace motti
