#include "content/artillery/rounds.h"

#include "artillery/artillery_manager.h"
#include "artillery/artillery_test.h"
#include "artillery/guns/gun.h"
#include "artillery/mines/landmine_control.h"
#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/rocket_projectile.h"
#include "content/artillery/guns.h"
#include "content/artillery/mines.h"
#include "content/player/rounds.h"
#include "content/vehicles/land_vehicles.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "player/player_stats.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

using namespace templates;

class Munitions : public ArtilleryTest {
 protected:
  static float HealthOf(const Object& man) { return man.Get<HumanStats>()->Health; }

  // The player's, flying north at chest height.
  template <class Kind>
  static Kind& Shoot(const Template& what, float x, float z) {
    Kind& round = *Spawn(&what, {x, kGround + 1.2f, z}).Get<Kind>();
    round.ShotByPlayer = true;
    round.ProjectileRigidbody->SetVelocity(kForward * 100.0f);
    return round;
  }
};

TEST_F(Munitions, ABlastWoundsByDistanceAndSparesMenInBunkers) {
  Begin();
  const Object& near = Dummy(Side::kSoviet, 102, 0);
  const Object& far = Dummy(Side::kSoviet, 96, 0);
  const Object& outside = Dummy(Side::kSoviet, 100, 9);
  const Object& sheltered = Dummy(Side::kSoviet, 100, -1);
  sheltered.Get<SoldierMotor>()->InBunker = true;
  Place(kShellBlast, 100, 0);
  Wait(0.1f);
  EXPECT_TRUE(near.Get<SoldierMotor>()->Dead);
  EXPECT_NEAR(HealthOf(far), 37.5f, 1);
  EXPECT_EQ(HealthOf(outside), 100);
  EXPECT_EQ(HealthOf(sheltered), 100);
}

TEST_F(Munitions, AShellDamagesATankOrDigsACraterAndIsThenHarmless) {
  Begin();
  const TankControl& tank = *Spawn(&kT26RUS, {300, kGround + 0.5f, 300}).Get<TankControl>();
  Wait(1);
  const float whole = tank.HP;
  Shoot<CannonProjectile>(kFieldShell, 300, 292).ProjectileType = ShellType::kShell;
  Wait(0.3f);
  EXPECT_GE(tank.DmgByplayer, 10);
  EXPECT_LT(tank.HP, whole - tank.DmgByplayer - 2);

  const Ref<CannonProjectile> shell = Shoot<CannonProjectile>(kFieldShell, -300, -300);
  ASSERT_TRUE(WaitUntil(2, [&] { return shell->Exploded; }));
  Wait(1.2f);
  EXPECT_LT(OnGround(shell->Position()).y, kGround - 0.05f);
  const Object& man = Dummy(Side::kSoviet, shell->Position().x, shell->Position().z);
  Wait(1);
  EXPECT_FALSE(man.Get<SoldierMotor>()->Dead);
  Wait(10);
  EXPECT_FALSE(shell);
}

TEST_F(Munitions, DirectKillsAreCountedBySide) {
  Begin();
  Dummy(Side::kSoviet, 100, 10);
  Dummy(Side::kSoviet, 200, 10);
  Dummy(Side::kFinnish, 300, 10);
  Shoot<CannonProjectile>(kFieldShell, 100, 0);
  Shoot<RocketProjectile>(kSalvoRocket, 200, 0);
  Shoot<CannonProjectile>(kFieldShell, 300, 0);
  Wait(0.5f);
  EXPECT_EQ(PlayerStats::Instance->Kills, 2);
  EXPECT_EQ(PlayerStats::Instance->KillStreak, 2);
  EXPECT_EQ(PlayerStats::Instance->FriendlyKills, 1);
}

TEST_F(Munitions, ACrewmanShotInAnOwnTankIsAFriendlyKill) {
  Begin();
  TankControl& tank = *Spawn(&kT26FIN, {300, kGround + 0.5f, 300}).Get<TankControl>();
  Wait(1);
  tank.HP = 1000;
  tank.Crew = 3;
  for (int shot = 0; shot < 10; ++shot) {
    Shoot<CannonProjectile>(kAntiTankBullet, tank.Position().x, tank.Position().z - 8);
    Wait(0.2f);
  }
  EXPECT_EQ(tank.Crew, 2);
  EXPECT_EQ(PlayerStats::Instance->FriendlyKills, 1);
  EXPECT_EQ(PlayerStats::Instance->Kills, 0);
}

TEST_F(Munitions, OnlyAGunWithAFuseSetterBurstsItsShellInTheAir) {
  for (const Template* kind : {&kDahlgrenCSA, &kLeFH18}) {
    Begin();
    Gun& gun = *Place(*kind, 50, 0).Get<Gun>();
    gun.BarrelObject->SetLocalAngles({-10, 0, 0});
    gun.PlayerOperating = true;
    gun.FireShot(0.4f);
    Wait(0.6f);
    EXPECT_EQ(gun.Projectile->Get<Munition>()->Exploded, kind == &kDahlgrenCSA);
  }
}

TEST_F(Munitions, ABarrageFallsAroundAPointAheadAndEnds) {
  Begin();
  ArtilleryManager& artillery = *ArtilleryManager::Instance;
  artillery.RequestBarrage();
  EXPECT_TRUE(Collect(artillery.ArtilleryShell, 8).empty());
  for (int shells = 0; shells < 5; ++shells) {
    const Ref<Object> last = artillery.ArtilleryShell;
    ASSERT_TRUE(WaitUntil(4, [&] { return artillery.ArtilleryShell != last; }));
    const Munition& shell = *artillery.ArtilleryShell->Get<Munition>();
    ASSERT_TRUE(WaitUntil(3, [&] { return static_cast<bool>(shell.ExplosionDmgCol); }));
    EXPECT_NEAR(shell.Position().x, 0, 50);
    EXPECT_NEAR(shell.Position().z, 125, 50);
  }
  Wait(32);
  EXPECT_TRUE(Collect(artillery.ArtilleryShell, 5).empty());
}

TEST_F(Munitions, AMineGoesOffOnceAndOnlyUnderItsOwnPrey) {
  Begin();
  const LandmineControl& for_men = *Place(kAntiPersonnelMine, 300, 300).Get<LandmineControl>();
  const LandmineControl& for_tanks = *Place(kPlantedMine, -300, -300).Get<LandmineControl>();
  Object& tank = Spawn(&kT26FIN, {300, kGround + 0.5f, 300});
  Object& man = Dummy(Side::kFinnish, -300, -300);
  Wait(1);
  EXPECT_FALSE(for_men.Exploded || for_tanks.Exploded);

  const float whole = tank.Get<TankControl>()->HP;
  man.SetPosition({100, kGround, 100});
  for (const float z : {-300, -320, -300}) {
    tank.SetPosition({-300, tank.Position().y, z});
    Wait(0.3f);
  }
  EXPECT_EQ(tank.Get<TankControl>()->HP, whole / 4);
  man.SetPosition(for_men.Position());
  Wait(0.3f);
  EXPECT_TRUE(man.Get<SoldierMotor>()->Dead);
}

}  // namespace
}  // namespace motti
