/*
 * Moves the player between walking and riding: his body is frozen and made a child of the active
 * sled, and released again on leaving. Both ways go through one helper, which reads ActiveSled, so
 * a sled must be on offer or ridden when either is called.
 */
#include "vehicles/sleds/sled_ui.h"

#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"
#include "vehicles/sleds/sled_control.h"
#include "vehicles/sleds/sled_manager.h"

namespace motti {
namespace {

constexpr Vec3 kSeat{0, 0.5f, -2.5f};
constexpr Frozen kPositionFrozen{.MoveX = true, .MoveY = true, .MoveZ = true};

void SetRiding(bool riding, const Clip* sound) {
  PlayerMotor& player = *PlayerMotor::Instance;
  // The button is clicked only if the crouch state differs from the wanted one, so a player who is
  // already crouching stays down when he gets on.
  if (player.Crouching != riding) GameMainUI::Instance->CrouchButtonClick();
  SledManager::Instance->ActiveSled->Get<SledControl>()->PlayerRiding = riding;
  player.PlayerRigidbody->SetKinematic(riding);
  player.PlayerRigidbody->SetConstraints(riding ? kPositionFrozen : kRotationFrozen);
  player.DrivingSled = riding;
  player.Mounted = riding;
  SoundSources2D::Instance->PlaySound(sound, 1, random::Float(0.9f, 1));
}

}  // namespace

void SledUI::EnterSled() {
  SetRiding(true, SoundClips::Instance->SledEnter);
  Object& player = *PlayerMotor::Instance->Player;
  player.SetParent(SledManager::Instance->ActiveSled);
  player.SetLocalPosition(kSeat);
  player.SetLocalRotation(kUnturned);
  NearSledUI->Hide();
  OperateSledUI->Show();
}

void SledUI::ExitSled() {
  Object& player = *PlayerMotor::Instance->Player;
  player.Detach();
  // Only the heading is kept, so he stands upright even if he left the sled on a slope.
  player.SetRotation(FromHeading(player.Heading()));
  SetRiding(false, SoundClips::Instance->SledExit);
  OperateSledUI->Hide();
}

}  // namespace motti
