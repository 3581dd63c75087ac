// A land vehicle of any kind: its hit points, weapons, oil and riders, its weight in the war's tallies, and its offer
// to a player who walks up to it. TankMotor drives it and TankAI decides for it.
#pragma once

#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class Bm13Control;
class SoldierMotor;
class TankAI;
class TankMotor;
enum class ShellType;

enum class VehicleKind {
  kOther = 0,
  kFinnishTank = 1,
  kSovietTank = 2,
  kArmouredCar = 3,
  kPropellerSled = 4,
  kTruck = 5,
};

class TankControl final : public Component {
 public:
  // The `SubType` of a tank that sets out with infantry on its deck.
  static constexpr int kCarriesRiders = 7;

  // To be called after `HP` was lowered.
  void HpUpdate();
  void TankDetroyed();

  void FireShot();
  void FireMG();
  void MachineGunButtonDownClick();
  void MachineGunButtonUpClick();
  void FireFlameThrower();
  void FlameThrowerOff();
  void BM13RocketsFire();
  void RefuelAttemptSet();
  // Fixes a foot soldier to one of `SoldierPositions`, and lists him as a rider.
  void SeatSoldier(Object& soldier, int seat);
  static void HoldFast(SoldierMotor& rider);

  bool IsTracked() const { return Type == VehicleKind::kFinnishTank || Type == VehicleKind::kSovietTank; }
  bool HasGun() const { return IsTracked() || Type == VehicleKind::kArmouredCar; }
  // Whether the player's squad may climb on.
  bool TakesPassengers() const { return Type == VehicleKind::kPropellerSled || Type == VehicleKind::kTruck; }

  bool PlayerNear = false;
  bool Passive = false;  // it has no driver: it stands still, counts for nothing, and anybody may take it
  VehicleKind Type = VehicleKind::kOther;
  int SubType = 0;  // its place in its side's list of tank templates
  Vec3 StartPosition = kZero;
  std::string VehicleName;
  std::string VehicleType;
  std::string VehicleWeapon;
  bool FlameTank = false;
  bool BM13RocketArtillery = false;
  Ref<TankAI> RefTankAI;
  Ref<TankMotor> RefTankMotor;
  Ref<Bm13Control> RefBm13Control;
  Ref<Object> RearCamera;

  bool Destroyed = false;
  float HP = 100;
  float DmgByplayer = 0;
  float FuelOil = 100;
  int Crew = 0;  // the men inside, at most four
  int MaxSoldiers = 0;
  List<Vec3> SoldierPositions;  // the riders' seats, in the vehicle's frame
  List<Ref<Object>> Soldiers;

  ShellType ProjectileType{1};
  bool ReadyToFire = true;
  const Template* ShellProjectile = nullptr;
  const Template* MGProjectile = nullptr;
  Ref<Object> Projectile;       // the last shot
  float CannonReloadTime = 3;   // seconds
  Ref<Object> CannonParticles;  // the muzzle flash, or the jet of a flame tank
  Ref<Object> DestroyedParticles;
  Ref<Object> DestroyedBlastParticles;
  Ref<Object> DestroyedFireParticles;
  bool MachineGunFiring = false;
  bool FlameThrowerFiring = false;
  float FlameFuel = 360;  // seconds
  const Template* FlamesOnGroundPrefab = nullptr;

  Ref<Terrain> TerrainUnderTank;
  Ref<Speaker> TankEngineSource;
  Ref<Speaker> TankCannonSource;
  Ref<Object> RespawnBase;  // if set, it is replaced only while its side holds this stronghold

 private:
  void SwitchedOn() override;
  void Started() override;
  Loop MainTimer();
  Loop MGTimer();
  Loop FlameColTimer();

  Side Faction() const;
  bool IsListedKind() const { return HasGun() || TakesPassengers(); }
  void CheckPlayerNear();
  void TreesNearCheck() const;
  void RefuelAttempt();
  void Destruct();
  void WriteOff() const;

  Object& SpawnAtMuzzle(const Template* round);
  void CannonReadyToFire() { ReadyToFire = true; }
  void CannonParticlesOff();
  void MachineGunParticlesOFF();
  void FlameDmgColOn();
  void FlameDmgColOff();
  void SpawnFlamesOnGround() const;
  void Bm13RocketLaunch();
  void BM13FireEnded();
};

}  // namespace motti
