/*
 * Tracks the player's health and carries out his fall. While Health stays above 0, HealthUpdate
 * shows a wound unless a healer set HealthBoost. The first call at 0 or less runs FallUnconscious,
 * which blocks presses, makes the body limp, empties his seats, rolls for revival and passes him
 * to HospitalManager. PlayerIsDead marks him as down from then on and keeps later calls from
 * felling him twice.
 */
#include "player/player_stats.h"

#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/hospital_manager.h"
#include "player/player_motor.h"
#include "player/ski_ui.h"
#include "player/weapons/l39_lahti_ui.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"
#include "shell/sound_sources_2d.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_ui.h"
#include "vehicles/aircraft/balloon_ui.h"
#include "vehicles/sleds/sled_ui.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_ui.h"
#include "vehicles/trains/train_ui.h"

namespace motti {
namespace {

void GoLimp(PlayerMotor& player) {
  Body& body = *player.PlayerRigidbody;
  body.SetConstraints(kNothingFrozen);
  body.SetAngularDrag(10);
  body.SetDrag(10);
  body.SetGravity(true);
  body.SetKinematic(player.Sailing);  // at the helm he has no collider, and would fall through the lake bed
  if (player.PlayerTemperatureFactor < 0.1f) player.PlayerTemperatureFactor = random::Float(0.75f, 0.9f);
  player.CloudCam->FieldOfView = 60;
  player.CloudCam->Self().Show();
  // PlayerMotor's Frame returns early once he is dead, so the walk and the footsteps have to be
  // stopped here.
  player.HeadAnimator->SetBool("Walk", false);
  SoundManager::Instance->FootStepsSource->Stop();
}

void LeaveAirplane(const PlayerMotor& player) {
  if (!AirplaneUI::Instance) return;
  if (player.Flying) AirplaneUI::Instance->ExitAirplane();
  AirplaneUI::Instance->AirplaneNearUI->Hide();
  AirplaneManager::Instance->ActiveAirplane = nullptr;
}

void LeaveTank() {
  TankUI::Instance->ExitTankClick();
  TankUI::Instance->NearTankUI->Hide();
  TankManager::Instance->ActiveTank = nullptr;
}

}  // namespace

void PlayerStats::LeaveEverySeat() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  GameMainUI& hud = *GameMainUI::Instance;
  // The gun comes first, because leaving a train's gun puts him back in the cab.
  hud.LeaveHeavyWeapon();
  if (player.OnTrain) TrainUI::Instance->ExitTrain();
  // UseSkis is a toggle: without this test it would strap skis on a man who has none.
  if (player.OnSkiis) SkiUI::Instance->UseSkis();
  if (player.Seated || player.LyingDown) PlayerMotor::Instance->StandUp();
  if (player.Crouching) hud.CrouchButtonClick();
  LeaveAirplane(player);
  if (player.DrivingTank) LeaveTank();
  // Mounted covers a tank too, so the tank is left before this flag is read.
  if (player.Mounted) player.DrivingSled ? SledUI::Instance->ExitSled() : hud.DisountHorse();
  if (player.InBalloon) BalloonUI::Instance->JumpBalloon();
  if (player.L39LahtiOperating) L39LahtiUI::Instance->CarryL39Lahti();
  player.Self().Detach();
}

void PlayerStats::SetOutCold(bool out_cold) {
  GameMainUI::Instance->FadeToBlack->Get<Widget>()->BlocksPresses = out_cold;
}

void PlayerStats::HealthUpdate() {
  GameMainUI& hud = *GameMainUI::Instance;
  if (Health <= 0) {
    if (!PlayerIsDead) FallUnconscious();
  } else if (!std::exchange(HealthBoost, false)) {
    ShowText("You are wounded!", "Ты ранен!");
    if (!PlayerIsDead) {
      hud.RedDmgSplatter->Show();
      hud.DelayRedDmgStop();
    }
  }
  hud.HealthUpdate();
}

void PlayerStats::CryOut() const {
  const SoundClips& clips = *SoundClips::Instance;
  SoundSources2D::Instance->PlayBugleSound(
      random::Pick(Health < 1 ? clips.PlayerDeathSounds : clips.PlayerWoundedSounds));
}

void PlayerStats::Started() {
  const GameManager& game = *GameManager::Instance;
  if (game.ArmyBranchType == ArmyBranch::kInfantry) Health = 125;
  // Infantry starts with 175 on easy, other branches with 150.
  if (game.Mode == Difficulty::kEasy) Health += 50;
}

void PlayerStats::FallUnconscious() {
  // Set before the calls below, so that a HealthUpdate made during the fall does not start it
  // again.
  PlayerIsDead = true;
  SetOutCold(true);
  GoLimp(*PlayerMotor::Instance);
  ShowText("You are unconscious!", "Вы без сознания!");
  GameMainUI::Instance->RedDmgSplatter->Show();
  GameMainUI::Instance->FadeToBlack->Show();

  GameManager& game = *GameManager::Instance;
  // The exchange clears the flag, so one betrayal changes the faction once and a later fall leaves
  // it alone.
  if (std::exchange(game.PlayerIsTraitor, false)) game.UnionFaction = !game.UnionFaction;
  LeaveEverySeat();
  // Settled before the hospital takes over. At the helm of a ship he is not revived.
  PlayerRevive = !PlayerMotor::Instance->Sailing && RollRevival();
  HospitalManager::Instance->PlayerSentToHospital();
}

// A doctor near by always brings him round, and any other man does so one time in five.
bool PlayerStats::RollRevival() const {
  bool revived = false;
  // Each man rolls on his own: three without a doctor revive him with 1 - 0.8 * 0.8 * 0.8, about
  // 49 times in 100. With no men near, he is not revived.
  for (const Ref<Object> man : SoldierManager::Instance->SoldiersNear) {
    if (man && (random::Chance(0.2f) || man->Get<SoldierMotor>()->Doctor)) revived = true;
  }
  return revived;
}

}  // namespace motti
