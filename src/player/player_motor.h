// The player's body: it walks, turns and looks by the two sticks, and publishes the sticks and his place for every
// vehicle and gun that he drives. Whoever seats him somewhere sets the matching flag; several may be set at once.
#pragma once

#include "platform/core/core.h"

namespace motti {

class PlayerStats;

class PlayerMotor final : public Singleton<PlayerMotor> {
 public:
  static constexpr float kStandingHeight = 1.8f;
  static constexpr float kEyeHeight = 1.65f;  // above his feet, standing

  void AimModeOn();
  void AimModeOff();
  void SitDown();
  void LieDown();
  void StandUp();
  // Of his capsule; his head sinks with it.
  void SetHeight(float height);
  // Fires what he holds or drives.
  void RightJoystickClick();
  // Marks what he looks at for his artillery.
  void RaycastMarkTarget();

  float PosX() const { return PlayerPos.x; }
  float PosY() const { return PlayerPos.y; }
  float PosZ() const { return PlayerPos.z; }

  // Refreshed every frame. The axes are -1..1: sideways and forward, of the left stick and of the right.
  float h = 0;
  float v = 0;
  float hR = 0;
  float vR = 0;
  Vec3 PlayerPos = kZero;
  float RotationY = 0;  // his heading
  float Speed = 0;

  Ref<Object> Player;
  Ref<PlayerStats> FromPlayerStats;
  Ref<Body> PlayerRigidbody;
  Ref<Collider> PlayerCollider;  // his capsule
  Ref<Animator> PlayerAnimator;
  Ref<Object> Head;
  Ref<Animator> HeadAnimator;
  Ref<Camera> HeadCamera;
  Ref<Camera> CloudCam;
  Ref<Object> OrderMarkerCamera;
  Ref<Collider> CommandDetectCol;  // the sphere within which his men hear him
  Ref<Speaker> MusketAudioSource;

  float SpeedMultiplier = 1;
  float AimModeSpeedWalkFactor = 1;
  float AimModeSpeedAimFactor = 1;
  float SkiingTurnSpeedFactor = 1;
  float CrouchSpeedWalkFactor = 1;
  float PlayerTemperatureFactor = 0.95f;  // his warmth, 0..1
  float SlopeAngle = 90;                  // 90 on level ground, more when he faces downhill

  bool Seated = false;
  bool LyingDown = false;
  bool Crouching = false;
  bool Aiming = false;
  bool AimCorrecting = false;  // the body is yet to be levelled after aiming
  bool AimMode = false;        // aiming that lets him move
  bool UsingCannon = false;
  bool MovingCannon = false;
  bool ReloadingMusket = false;
  bool ReloadingRevolver = false;
  bool Mounted = false;  // on a horse or a sled, or in a tank
  bool OnSkiis = false;  // or on the motorcycle
  bool Sailing = false;
  bool InBalloon = false;
  bool Flying = false;
  bool OnTrain = false;
  bool DrivingTank = false;
  bool DrivingSled = false;
  bool L39LahtiCarried = false;
  bool L39LahtiOperating = false;
  bool InBunker = false;
  bool InHouse = false;

 private:
  void Created() override;
  void Started() override;
  void Step() override;
  void Frame() override;

  void RestoreSavedPlace();
  void Publish();
  void ReadKeys() const;
  void SoundFootsteps();
  void Move();
  void TurnAndStrafe();
  void Turn(float amount);
  void Look();
  void CorrectAim();
  void Walk();
  void AimWithLeftStick();
  void PitchHead(float degrees);
  void SetLowStance(bool low);
  Loop MainTimer();
  void RaycastTerrain() const;

  int steps_since_probe_ = 0;
  bool ski_sound_set_ = false;
};

}  // namespace motti
