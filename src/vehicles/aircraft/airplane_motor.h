// The flight model. It turns the sticks of the player or of the pilot into thrust, lift and torque, moves the control
// surfaces and the chase camera, pulses the detectors, and makes a crash of a hard landing or of a low pass into trees.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AirplaneAI;
class AirplaneControl;
class RotatorGeneric;

class AirplaneMotor final : public Component {
 public:
  Ref<AirplaneControl> RefAirPlaneControl;
  Ref<AirplaneAI> RefAirPlaneAI;
  Ref<Body> PlaneRigidbody;
  float EngineThrottle = 0;  // -0.5..1
  float AirSpeed = 0;        // m/s; keeps its last value once the engine stops
  float SpeedFactor = 1;
  float LiftFactor = 1;
  float StallVrAddition = 0;
  bool Stalling = false;
  float WeightCompensationFactor = 1;  // scales the player's control torques
  float TimeSinceGroundTouched = 0;
  Ref<RotatorGeneric> Propellar;
  Ref<RotatorGeneric> Propellar2;
  int FrameCounter = 0;
  int MaxFrameCount = 300;  // steps from one detector pulse to the next
  Ref<Speaker> EngineAudioSource;
  Ref<Speaker> AltAudioSource;
  Ref<Object> Rudder;
  Ref<Object> Elevator;
  Ref<Object> RollL;
  Ref<Object> RollR;
  float HalfSpan = 5;  // metres from the middle to a wing tip

 private:
  struct Sticks {
    float Yaw, Throttle, Roll, Pitch;
  };
  struct Handling;

  void Started() override;
  void Frame() override;
  void Step() override;
  void Hit(const Contact& contact) override;

  void FlyByPlayer();
  void FlyByPilot();
  void ChangeThrottle(float rate);
  void Fly(const Sticks& sticks, const Handling& handling, float authority);
  void UpdateStall(const Handling& handling);
  void MoveChaseCamera(const Sticks& sticks) const;
  void MoveControlSurfaces(const Sticks& sticks) const;
  void SoundEngine() const;
  void MeetTrees();
  void Strike(float obstacle_height);
};

}  // namespace motti
