/*
 * Measures the distance to the player once a second and switches the shared panel by it.
 */
#include "campaign/officers_quarter_control.h"

#include "campaign/officers_quarter_ui.h"
#include "player/player_motor.h"

namespace motti {

void OfficersQuarterControl::SwitchedOn() { RestartLoop<&OfficersQuarterControl::MainTimer>(); }

Loop OfficersQuarterControl::MainTimer() {
  while (true) {
    co_await Seconds(1);
    CheckPlayerNear();
  }
}

void OfficersQuarterControl::CheckPlayerNear() {
  // The panel is set while he is near and once more as he leaves. Distant quarters leave it alone,
  // and so do not hide what others show.
  const bool was_near = std::exchange(PlayerNear, Distance(Position(), PlayerMotor::Instance->PlayerPos) < 2);
  if (PlayerNear || was_near) OfficersQuarterUI::Instance->OfficersQuarterMainUI->SetShown(PlayerNear);
}

}  // namespace motti
