/*
 * Sets both labels at each call, so what was showing before does not matter.
 */
#include "player/weapons/side_label.h"

#include "platform/ui/widgets.h"
#include "shell/game_manager.h"

namespace motti {

void ShowOwnLabel(const Text& finnish, const Text& soviet) {
  finnish.Self().SetShown(PlayerSide() == Side::kFinnish);
  soviet.Self().SetShown(PlayerSide() == Side::kSoviet);
}

}  // namespace motti
