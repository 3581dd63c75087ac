/*
 * Refreshes three labels each frame from the active record, without asking for energy.
 */
#include "economy/fields/overseer_ui.h"

#include "economy/fields/slave_manager.h"

namespace motti {

void OverseerUI::Frame() { SlaveManager::Instance->DescribeActive(*Name, *EstValueAmount, *Loyalty); }

}  // namespace motti
