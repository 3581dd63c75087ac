/*
 * Passes the balloon panel's buttons to the active balloon and switches between its two panels.
 */
#include "vehicles/aircraft/balloon_ui.h"

#include "player/player_motor.h"
#include "vehicles/aircraft/balloon_control.h"
#include "vehicles/aircraft/balloon_manager.h"

namespace motti {
namespace {

// Going through the manager picks the balloon the player stands at.
BalloonControl& ActiveBalloon() { return *BalloonManager::Instance->ActiveBalloon->Get<BalloonControl>(); }

}  // namespace

void BalloonUI::FlyBalloon() {
  if (PlayerMotor::Instance->Mounted || PlayerMotor::Instance->Flying) return;
  ActiveBalloon().PlayerBoarded();
  NearBalloonUI->Hide();
  OperateBalloonUI->Show();
}

// Only sets the direction; the balloon's own frame step does the sinking.
void BalloonUI::DownBalloon() { ActiveBalloon().FlyBack = true; }

void BalloonUI::JumpBalloon() {
  ActiveBalloon().PlayerJumped();
  NearBalloonUI->Show();
  OperateBalloonUI->Hide();
}

}  // namespace motti
