// What shells, mortar rounds and rockets share: who fired them, and how they burst. One that has burst stays, hidden
// and harmless, until its time is up, so that its sound and fire can play out.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class Munition : public Component {
 public:
  // Does nothing the second time.
  void ExplodeShell();

  bool ShotByPlayer = false;
  bool ShotByShip = false;
  bool Gun42PounderType = false;  // it bursts like a heavy gun's shell
  bool Exploded = false;
  bool UnderWater = false;
  float FlightTime = 0;
  float FuseTime = 0;

  const Template* ExplosionParticleSystem = nullptr;
  const Template* ExplosionSmokeLingerParticleSystem = nullptr;
  const Template* WaterSplashPrefab = nullptr;
  Ref<Object> ExplosionFireParticleSystem;  // a child
  Ref<Object> ExplosionDmgCol;              // the blast that it left
  Ref<Body> ProjectileRigidbody;
  Ref<Speaker> ShellExplosionAudioSource;
  Ref<Speaker> ShellIncomingAudioSource;

 protected:
  enum class Crater { kSmall, kMedium };

  // It has been stopped and silenced already.
  virtual void Burst() = 0;

  // The report, the flash, the fire and the smoke.
  void ShowExplosion(float fire_seconds = 1, float smoke_seconds = 6);
  Object& LeaveBlast(const Template* blast);
  void DigCrater(const Object& ground, Crater size) const;
  // Makes a splash the first time that it is below the water, and tells whether it did.
  bool EntersWater();

  // Direct hits. The first returns the side of the soldier.
  static Side KillSoldier(const Object& soldier);
  static void StrikePlayer();
  static void StrikeBuilding(const Object& building);

 private:
  void HideFire();
  void WaterSplash() const;
};

}  // namespace motti
