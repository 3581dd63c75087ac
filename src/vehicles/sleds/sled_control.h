// A reindeer sled. It offers itself to a player who comes close, and bends its team into the curve as he steers.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SledControl final : public Component {
 public:
  void CheckArea();

  bool PlayerRiding = false;
  int SledNr = 0;                // only number 1 offers itself
  Ref<Object> FrontDogCollider;  // the three pairs of reindeer
  Ref<Object> MidDogCollider;
  Ref<Object> RearDogCollider;
  int DogsAttached = 0;
  float DogColBaseRotation = 0;  // the steering as the team follows it, -1..1
  int Arearange = 0;             // metres: half the width of the square in which it is offered
  int poschecktime = 0;          // seconds
  bool PlayerNear = false;

 private:
  void Created() override;
  void Frame() override;
  Loop PlayerAreaCheckTimer();
};

}  // namespace motti
