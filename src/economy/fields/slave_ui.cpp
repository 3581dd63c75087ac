/*
 * Refreshes the labels each frame from the active labourer's record, energy included.
 */
#include "economy/fields/slave_ui.h"

#include "economy/fields/slave_manager.h"

namespace motti {

void SlaveUI::Frame() { SlaveManager::Instance->DescribeActive(*SlaveName, *EstValueAmount, *Loyalty, Energy); }

}  // namespace motti
