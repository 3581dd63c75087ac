#include "content/scenes/layer_table.h"

namespace motti {

void ApplyLayerTable() {}

}  // namespace motti
