// The body of every man on foot, officers and gun crews included. It walks him by forces according to `Opmode`, poses
// his weapon, gives him voice, morale and cold, and is where he dies.
#pragma once

#include "common/side.h"
#include "infantry/foot_brain.h"
#include "platform/animation/animator.h"
#include "platform/core/core.h"

namespace motti {

class FormationMotor;
class OfficerAI;
class SoldierAI;
class SoldierCutTrees;

enum class SoldierOpmode {
  kIdle = 0,
  kFollow = 1,  // the player; or to the post he defends, or back to dry land
  kFire = 2,
  kAdvance = 3,  // also the bayonet charge
  kManGun = 4,
  kAtPost = 5,
  kCutWood = 6,
  kPanic = 10,
};

class SoldierMotor final : public Component {
 public:
  // How the weapon lies in his right hand when he is not aiming.
  static constexpr Vec3 kCarriedWeaponAngles{254.4f, 94.8f, 156.4f};

  // Whichever of the two brains he has.
  Ref<FootBrain> Brain() const;

  // These set `Opmode` to their number. 0, 1 and 3 also turn him at once.
  void Opmode0();
  void Opmode1();
  void Opmode2();
  void Opmode3();
  void Opmode4();
  void Opmode6();
  void Opmode10();

  void StopAiming();
  void Jump();
  void ManDefenses();
  // A null line is silence.
  void Shout(const Clip* line);
  // An absent man is not moved or touched, nor, unless he is an officer, seen or heard.
  void SetPresent(bool present);
  // Does nothing to a dead man. The kill is the caller's to credit.
  void SoldierDeath();
  // Lays a body that is still upright flat.
  void DeathCheckIfFallen();

  // Exactly one of the two brains is set.
  Ref<SoldierAI> FromSoldierAI;
  Ref<OfficerAI> FromOfficerAI;
  Ref<SoldierCutTrees> RefSoldierCutTrees;
  Ref<FormationMotor> FromFormationMotor;

  // What kind of man he is.
  bool Officer = false;  // everyone with an officer's brain
  bool HighRankOfficer = false;
  bool ArtilleryOfficer = false;
  bool Artillerist = false;
  bool Sharpshooter = false;
  bool Vaskel = false;  // the named sniper
  bool SMG_Infantry = false;
  bool MG_Infantry = false;
  bool AT_Infantry = false;
  bool AT_PanzerfaustInfantry = false;
  bool Ski_Infantry = false;
  bool FlagBearer = false;
  bool Musician = false;
  bool BanjoType = false;  // the other musicians drum
  bool Sailor = false;
  bool Doctor = false;
  bool CanNotWork = false;

  // Where he is.
  int Sector = 0;
  bool InLouisiana = false;  // he only marches on objectives whose region flag is the same
  bool NearPlayer = false;
  bool InFormation = false;
  bool InBunker = false;
  bool OnTrain = false;
  bool OnTruck = false;
  bool OperatingMG = false;

  // His orders.
  SoldierOpmode Opmode = SoldierOpmode::kIdle;
  SoldierOpmode OpmodeBeforePanic = SoldierOpmode::kIdle;
  Ref<Object> commandingOfficer;
  Ref<Object> CommandObjective;  // goes before the brain's waypoint
  bool Defending = false;
  Vec3 DefendPosition = kZero;
  Vec3 RallyPoint = kZero;  // where he started

  // His condition.
  bool Dead = false;
  float Morale = 0;             // he panics at 25 or below
  float TemperatureFactor = 0;  // 1 is warm, below 0.2 freezing
  Ref<Object> FlagBearerNear;
  bool NightDetection = false;  // the detector has its smaller, night size
  bool Aiming = false;
  bool MusketLoaded = false;
  bool BayonetCharge = false;
  bool SaberAttack = false;

  // Movement. A speed value of 100 is a stroll of 2 m/s.
  float Speed = 0;  // measured, m/s
  float SpeedMinPct = 40;
  float SpeedMax = 100;
  float SpeedCurrent = 0;
  float SpeedMultiplier = 1;
  float MoveActivity = 0.3f;  // the chance that an idle man strolls
  float RotationSpeed = 0;
  float RotationSpeedFactor = 1;
  float MotorTimerSeconds = 3;
  Vec3 RelativePos = kZero;  // level, to his destination
  float RelativePosMagnitudeSqr = 0;
  float SlopeAngle = 90;
  float SlopeFactor = 1;
  bool ReturningToDryLand = false;
  Vec3 LastDryPosition = kZero;

  // His parts.
  Ref<Animator> HumanAnimator;
  Ref<Body> HumanRigidBody;
  Ref<Object> Armature;
  Ref<Object> SoldierMesh;
  Ref<ModelView> SoldierLOD1MeshRend;  // tells whether he is in sight
  Ref<Object> LeftHand;
  Ref<Object> RightHand;
  Ref<Object> Musket;  // its position and forward axis are the muzzle
  Ref<Object> Bayonet;
  Ref<Object> BayonetDmgCol;
  Ref<Object> Pistol;
  Ref<Object> BeltPistol;
  Ref<Object> Saber;
  Ref<Object> BeltSaber;
  Ref<Object> SkiPoleHandL;
  Ref<Object> SkiPoleHandR;
  Ref<Object> SkiPolesOnBack;
  Ref<Object> MusketFireSmoke;
  Ref<Object> MusketFireParticles;
  Ref<Object> MusketSmokeCloudParticles;
  Ref<Object> BloodSplatterParticles;
  Ref<Speaker> MainAudioSource;  // his voice
  Ref<Speaker> MusketAudioSource;
  Ref<Speaker> FootStepsSource;

 private:
  void Started() override;
  void SwitchedOn() override;
  void Step() override;

  // Moving.
  void SetSolid(bool solid);
  void ProbeSlope();
  // What every man's step does, walking or standing, is built into it.
  [[gnu::always_inline]] inline void SoundFootsteps(float pace);
  [[gnu::always_inline]] inline void Move();
  [[gnu::always_inline]] inline void Stroll();
  void TurnIdly();
  void Follow();
  void FaceTarget();
  void Advance();
  void WalkToGun();
  void Chop();
  void SwingAxe(bool swinging);
  void Push(float force);
  Vec3 Destination() const;
  void AimEvery(int steps);
  void AimAtDestination();
  // By the last aim.
  bool IsFartherThan(float metres) const { return RelativePosMagnitudeSqr > Squared(metres); }
  [[gnu::always_inline]] inline void PointWeapon();
  void HoldSkiPoles(bool in_hands);

  // Moods.
  Loop IdleSpeedTimer();
  void KeepOutOfWater();
  void WhileIdle();
  void PassTheTime();
  void WhileFollowing();
  void WhileFiring();
  void WhileAdvancing();
  static constexpr float kGunPostReach = 1.5f;  // m
  void WhileGoingToGun();
  void TurnAside(float degrees);
  bool FeelsLikeTalking(float chance) const;
  void Say(const List<const Clip*>& lines);
  void PlayMarch();
  void UpdateMorale();
  void Panic();
  void Rally();
  Loop ColdTimer();
  void FreezeEffect();

  // Death.
  void LeaveSquad();
  void CountDeath() const;
  void LeaveSeat();
  void DisablePhysics();
  void DestroyDelay();
  void DestroyCorpseIfInvisible();

  [[gnu::always_inline]] inline float MeasureSpeed();

  int steps_since_aim_ = 0;
  int steps_since_probe_ = 0;
  Animator::Slot walk_speed_;  // of HumanAnimator
  bool swinging_axe_ = false;
  Vec3 last_position_ = kZero;
  // An idle man's turn in a step, worked out for the speed he last turned at.
  float idle_turn_speed_ = 0;
  Quat idle_turn_ = kUnturned;
};

}  // namespace motti
