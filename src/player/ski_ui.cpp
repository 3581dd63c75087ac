/*
 * Switches the player between walking and gliding, on skis in winter or else on a motorcycle. Both
 * share the OnSkiis flag, which makes UseSkis a toggle, and SetGliding changes drag, turning and
 * flag together.
 */
#include "player/ski_ui.h"

#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

void SetGliding(bool gliding) {
  PlayerMotor& player = *PlayerMotor::Instance;
  player.PlayerRigidbody->SetDrag(gliding ? 0.05f : 1);
  player.PlayerRigidbody->SetAngularDrag(gliding ? 0.05f : 0.5f);
  player.OnSkiis = gliding;
  player.SkiingTurnSpeedFactor = gliding ? 0.35f : 1;
}

}  // namespace

void SkiUI::UseSkis() {
  // Comes before the tank check, so that he can still get off with DrivingTank set.
  if (PlayerMotor::Instance->OnSkiis) return StopSkiing();
  if (PlayerMotor::Instance->DrivingTank) return;
  SetGliding(true);
  const bool winter = GameManager::Instance->Winter;
  const PlayerTools& tools = *PlayerTools::Instance;
  (winter ? tools.Skiis : tools.Motorcycle(PlayerSide()))->Show();
  (winter ? SkiingText : MotorcycleText(PlayerSide()))->Show();
  SkiingUI->Show();
}

void SkiUI::StopSkiing() {
  SetGliding(false);
  const PlayerTools& tools = *PlayerTools::Instance;
  // Hides the parts of both seasons and both sides, so it does not matter which were shown.
  for (const Ref<Object> part :
       {tools.Skiis, tools.BMWR75, tools.UralM72, SkiingUI, SkiingText, DrivingText, DrivingRUSText}) {
    part->Hide();
  }
}

void SkiUI::SetSkiOrBMWButton() {
  const bool winter = GameManager::Instance->Winter;
  SkiButton->SetShown(winter);
  for (const Side side : kBothSides) MotorcycleButton(side)->SetShown(!winter && side == PlayerSide());
}

void SkiUI::Started() { CallAfter<&SkiUI::SetSkiOrBMWButton>(1); }

}  // namespace motti
