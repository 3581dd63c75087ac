/*
 * Hides the bar and the name once for an enemy ship, or else resizes the bar from the ship's HP
 * twice a second.
 */
#include "naval/health_bar_naval.h"

#include "naval/ironclad_control.h"
#include "naval/text3d_rot_to_cam_naval.h"
#include "platform/render/sign.h"
#include "player/kill_credit.h"

namespace motti {

void HealthBarNaval::Started() {
  const IroncladControl& ship = *RefIroncladControl;
  if (!IsPlayersEnemy(ship.Faction)) {
    StartLoop<&HealthBarNaval::MainTimer>();
    return;
  }
  if (ship.DisplayText) ship.DisplayText->Self().Hide();
  Self().Hide();
}

Loop HealthBarNaval::MainTimer() {
  while (true) {
    const float distance = TurnToViewer(Self());
    // Growing with distance keeps its size on screen; 50 HP at distance 10 gives 35 by 3.5.
    Self().SetLocalScale({0.07f * RefIroncladControl->HP * distance, 0.35f * distance, 1});
    co_await Seconds(0.5f);
  }
}

}  // namespace motti
