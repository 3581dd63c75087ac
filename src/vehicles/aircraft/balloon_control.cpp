/*
 * Runs a balloon's whole trip: it offers itself to a player nearby, carries him up and comes back
 * to where it started. FlyBalloon says that it is under way and FlyBack which way it goes, and the
 * frame step does nothing but act on these two. Boarding starts the climb after a delay, while the
 * panel or a jump sets FlyBack.
 */
#include "vehicles/aircraft/balloon_control.h"

#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "vehicles/aircraft/balloon_manager.h"
#include "vehicles/aircraft/balloon_ui.h"

namespace motti {
namespace {

constexpr float kCeiling = 32;      // above the moorings
constexpr float kClimbRate = 0.5f;  // m/s
// The descent slows as it nears home: 32 m up it sinks at 12.8 m/s, and 1 m up at 0.4 m/s.
constexpr float kHaulRate = 0.4f;   // the share of the way home that it covers in a second

void SetRider(bool aboard) {
  PlayerMotor& player = *PlayerMotor::Instance;
  player.PlayerRigidbody->SetGravity(!aboard);
  player.PlayerRigidbody->SetKinematic(aboard);
  player.InBalloon = aboard;
}

}  // namespace

void BalloonControl::Started() {
  StartLocation = Position();
  StartLoop<&BalloonControl::MainTimer>();
}

Loop BalloonControl::MainTimer() {
  while (true) {
    co_await Seconds(1);
    CheckArea();
  }
}

void BalloonControl::CheckArea() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  const Vec3 apart = glm::abs(player.PlayerPos - Position());
  // The largest of the three distances decides, which makes the zone a cube: a player 4 m off
  // along every axis is inside a Range of 5.
  PlayerNear = std::max({apart.x, apart.y, apart.z}) < static_cast<float>(Range);
  // A rider's buttons stay with his own balloon, even beside another.
  if (player.InBalloon) return;
  Ref<Object>& active = BalloonManager::Instance->ActiveBalloon;
  // Only the balloon that made the offer may withdraw it, or a distant one would clear another's
  // every second.
  if (!PlayerNear && active != Ref(Self())) return;
  active = PlayerNear ? &Self() : nullptr;
  GameMainUI::Instance->BalloonUI->SetShown(PlayerNear);
}

void BalloonControl::PlayerBoarded() {
  SetRider(true);
  Object& player = *PlayerMotor::Instance->Player;
  player.SetParent(Self());
  player.SetLocalPosition(kZero);
  CallAfter<&BalloonControl::DelayedFlight>(2);
}

void BalloonControl::DelayedFlight() {
  PlayerInBalloon = FlyBalloon = true;
  // FlyBack may still be set from an earlier jump and would turn the climb into a descent.
  OnGround = FlyBack = false;
}

void BalloonControl::PlayerJumped() {
  // A jump within the two seconds before take-off must stop the start, or the balloon would rise
  // empty.
  Cancel<&BalloonControl::DelayedFlight>();
  SetRider(false);
  Object& player = *PlayerMotor::Instance->Player;
  player.Detach();
  player.SetPosition(PlayerMotor::Instance->PlayerPos + player.Forward() * 1.5f);
  PlayerInBalloon = false;
  FlyBack = true;
}

void BalloonControl::Frame() {
  if (FlyBalloon) FlyBack ? Descend() : Rise();
}

void BalloonControl::Rise() {
  if (Position().y >= StartLocation.y + kCeiling) return;
  const float ahead = random::Float(0, 0.01f);
  const float aside = random::Float(0, 0.005f);
  // The climb is scaled by frame time, but the small random drift is added whole each frame, along
  // the balloon's own axes.
  Self().SetPosition(Self().ToWorld({aside, kClimbRate * kFrameTime, ahead}));
}

void BalloonControl::Descend() {
  // Height alone ends the descent; an empty balloon is then put exactly on its moorings, which
  // removes any sideways remainder.
  if (Position().y > StartLocation.y + 0.1f) {
    Self().Move((StartLocation - Position()) * (kHaulRate * kFrameTime));
    return;
  }
  FlyBalloon = FlyBack = false;
  OnGround = true;
  if (PlayerInBalloon) {
    BalloonUI::Instance->NearBalloonUI->Show();
  } else {
    Self().SetPosition(StartLocation);
  }
}

}  // namespace motti
