/*
 * The choice of label is made once, at start.
 */
#include "player/weapons/sniper_ui.h"

#include "player/weapons/side_label.h"

namespace motti {

void SniperUI::Started() { ShowOwnLabel(*WhitworthRifleScoped, *MorganJamesRifleScoped); }

}  // namespace motti
