// A fighter or bomber: its hit points, guns, bombs and rockets, its engine's state, its end, and its offer to a player
// who walks up to it. AirplaneMotor flies it and AirplaneAI is its pilot.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AirplaneAI;
class AirplaneMotor;
enum class ShellType;

enum class AirplaneKind { kFinnishFighter = 1, kSovietFighter = 2, kFinnishBomber = 3, kSovietBomber = 4 };

class AirplaneControl final : public Component {
 public:
  static constexpr int kRockets = 6;  // a fighter's

  // To be called after `HP` was lowered.
  void UpdateHP();
  void PlaneDestroyed();
  void Crash();
  void EngineStart();
  void EngineStop();
  // A burst of seven shots.
  void MachineGunFire();
  void BombDrop();
  void RocketFire();

  bool IsBomber() const { return AirplaneType >= AirplaneKind::kFinnishBomber; }

  Ref<AirplaneMotor> RefAirplaneMotor;
  Ref<AirplaneAI> RefAirplaneAI;
  bool PilotAI = false;
  bool Destroyed = false;
  bool Damaged = false;
  int Crew = 0;  // men who may survive a crash
  Ref<Object> PilotPosition;
  bool PlayerInPlane = false;
  bool EngineOn = false;
  bool PlayerNear = false;
  bool Passive = false;  // parked: its pilot never starts it
  bool DelayedTakeOff = false;
  Ref<Object> CameraRear;
  Vec3 CameraRearLocalPos = kZero;
  AirplaneKind AirplaneType = AirplaneKind::kFinnishFighter;
  bool I15 = false;  // the biplane
  float HP = 100;
  float DmgByplayer = 0;

  ShellType MGProjectileType{1};
  int ShotNumber = 0;  // odd fires the left gun
  bool CooldownMGAI = false;
  const Template* MGProjectilePrefab = nullptr;
  Ref<Object> MGProjectile;  // the last shot
  int BombAmmo = 0;
  const Template* BombPrefab = nullptr;
  Ref<Object> Bomb;  // the last one dropped
  Ref<Object> Bomb1LocalPos;
  Ref<Object> Bomb2LocalPos;
  int RocketAmmo = 0;
  const Template* RocketPrefab = nullptr;
  Ref<Object> Rocket;  // the last one fired
  List<Ref<Object>> RocketLocalPos;

  Ref<Emitter> EngineSmokeParticlesL;
  Ref<Emitter> EngineSmokeParticlesR;
  Ref<Object> CrashSmokeParticles;
  Ref<Object> CloudParticles;
  const Template* PilotPrefab = nullptr;

 private:
  void Started() override;
  Loop MainTimer();
  void CheckPlayerNear();
  void WithdrawOffer() const;
  void DestroyAirplane();
  void ShowEngineSmoke(bool shown) const;

  void MachineGunSingleShotFire();
  void CooldownStopMGAI() { CooldownMGAI = false; }
  void BombArm(Ref<Object> bomb);
  void BombsResupply();
  void RocketsResupply();
};

}  // namespace motti
