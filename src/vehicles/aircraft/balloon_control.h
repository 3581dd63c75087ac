// The observation balloon. With the player aboard it rises 32 m and hangs there until he sends it down or jumps.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BalloonControl final : public Singleton<BalloonControl> {
 public:
  void PlayerBoarded();
  // It then returns to its moorings by itself.
  void PlayerJumped();

  int Range = 5;  // metres: half the width of the cube in which it is offered
  bool PlayerNear = false;
  bool PlayerInBalloon = false;
  bool FlyBalloon = false;
  bool FlyBack = false;
  bool OnGround = false;
  Vec3 StartLocation = kZero;

 private:
  void Started() override;
  void Frame() override;
  Loop MainTimer();
  void CheckArea();
  void DelayedFlight();
  void Rise();
  void Descend();
};

}  // namespace motti
