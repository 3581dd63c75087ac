/*
 * The choice of label is made once, at start.
 */
#include "player/weapons/musket_ui.h"

#include "player/weapons/side_label.h"

namespace motti {

void MusketUI::Started() { ShowOwnLabel(*MusketEnfield1853, *MusketSpringfield1861); }

}  // namespace motti
