// A locomotive. It holds the train's speed, under the player's steam or that of TrainAI, and is wrecked by shells or by
// running into something.
#pragma once

#include "common/side.h"
#include "vehicles/trains/rolling_stock.h"

namespace motti {

class Gun42PounderControl;

class TrainEngine final : public RollingStock {
 public:
  void StartTrain() { TrainStarted = true; }
  void StopTrain() { TrainStarted = false; }
  // To be called after `HP` was lowered.
  void UpdateHP();
  void TrainDestroyed();
  void TrainCollision(Object& targettrain);
  // Stops dead at the rear end of the line, with the steam set to pull away from it.
  void StopAtRearEnd();
  // The smoke puffs, which run while the player drives.
  void OperateTrain();
  void ExitTrain();

  bool PlayerDriving = false;
  bool ReversePower = false;  // the steam pushes backwards
  Ref<Animator> TrainAnimator;
  float EnginePower = 0;
  float SpeedControlAI = 0;
  Side Faction = Side::kNone;
  bool TrainStarted = false;
  bool Destroyed = false;
  float MaxSpeed = 14;  // m/s
  float HP = 100;
  bool HitByPlayer = false;
  Ref<Object> BoardPos;
  bool PlayerNearControls = false;
  Ref<Gun42PounderControl> FrontCannonScript;  // may be empty
  Ref<Camera> FrontCannonCamera;
  Ref<Camera> FrontCamera;
  Ref<Speaker> SteamPuffAudioSource;
  Ref<Emitter> SteamSmokeParticles;
  Ref<Object> DestroyedBlastParticles;
  Ref<Object> DestroyedParticles;

 private:
  void Created() override;
  void Frame() override;
  Loop MainTimer();
  Loop SmokePuffTimer();

  void SoundSteam();
  void Accelerate(float throttle);
  static void PractiseDriving();
};

}  // namespace motti
