/*
 * Sets rounds, blasts and mines against men, tanks, buildings and bare ground, and reads the
 * outcome from the victim, the terrain or the player's tallies. Shoot makes a round in mid-air
 * with its owner and velocity already set, so such tests need no gun, while FireEveryLoad works
 * real weapons and takes the rounds from their slots. Nothing moves until a wait lets game time
 * pass, so a round can still be altered after it is made. Rounds remove themselves in the end,
 * which is why those that may be gone are held by Ref and tested before use.
 */
#include "content/artillery/rounds.h"

#include "artillery/artillery_manager.h"
#include "artillery/artillery_test.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/mines/landmine_control.h"
#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/rocket_projectile.h"
#include "content/aircraft/ordnance.h"
#include "content/artillery/guns.h"
#include "content/artillery/mines.h"
#include "content/buildings/buildings.h"
#include "content/player/rounds.h"
#include "content/vehicles/land_vehicles.h"
#include "content/vehicles/vehicle_rounds.h"
#include "economy/buildings/destruction_control.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"
#include "player/player_stats.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

using namespace templates;

// Tells whether a round touched the weapon that fired it.
class Witness final : public Component {
 public:
  Ref<Object> Weapon;
  bool TouchedWeapon = false;

 private:
  // Comparing roots makes a touch on any part of the weapon count, be it barrel or wheel. The flag
  // is only ever raised, so a later contact with the ground cannot clear it.
  void Hit(const Contact& contact) override { TouchedWeapon |= Weapon == Ref(contact.OtherBody.Root()); }
};

class Munitions : public ArtilleryTest {
 protected:
  // Fires it once with each load that it takes, as the player would, and returns what left it.
  static std::vector<Ref<Object>> FireEveryLoad(Object& weapon) {
    std::vector<Ref<Object>> rounds;
    // Gun is asked for first because it takes four loads, while any other AimedWeapon is fired
    // once. The order of these branches decides how many rounds a weapon gives.
    if (const Ref<Gun> gun = weapon.Get<Gun>()) {
      gun->PlayerOperating = true;
      for (const ShellType load : {ShellType::kSolid, ShellType::kShell, ShellType::kCaseShot, ShellType::kCanister}) {
        gun->ProjectileType = load;
        gun->FireShot(0);
        // Canister leaves as several balls kept in their own list; the other loads leave one round
        // in Projectile. Either has to be copied out after each shot, before the next FireShot
        // replaces it.
        if (load == ShellType::kCanister) {
          rounds.insert(rounds.end(), gun->ProjectileCanister.begin(), gun->ProjectileCanister.end());
        } else {
          rounds.push_back(gun->Projectile);
        }
      }
    } else if (const Ref<AimedWeapon> launcher = weapon.Get<AimedWeapon>()) {
      launcher->PlayerOperating = true;
      launcher->FireShot(0);
      rounds.push_back(launcher->Projectile);
    } else if (const Ref<MortarControl> mortar = weapon.Get<MortarControl>()) {
      mortar->PlayerOperating = true;
      mortar->FireMortar();
      rounds.push_back(mortar->MortarRound);
    } else {
      // The last branch does not test for its component: a weapon passed in must have one of the
      // four kinds handled here.
      GatlingGunControl& machine_gun = *weapon.Get<GatlingGunControl>();
      machine_gun.PlayerOperating = true;
      machine_gun.FireGatlingGunProjectile();
      rounds.push_back(machine_gun.Projectile);
    }
    return rounds;
  }

  static float HealthOf(const Object& man) { return man.Get<HumanStats>()->Health; }

  // The player's, flying north at chest height.
  template <class Kind>
  static Kind& Shoot(const Template& what, float x, float z) {
    // At 100 metres a second a target 10 metres off is reached in a tenth of a second, so the
    // waits of 0.3 to 0.5 seconds after a shot leave time for the hit and its effects.
    Kind& round = *Spawn(&what, {x, kGround + 1.2f, z}).Get<Kind>();
    round.ShotByPlayer = true;
    round.ProjectileRigidbody->SetVelocity(kForward * 100.0f);
    return round;
  }
};

TEST_F(Munitions, ABlastWoundsByDistanceAndSparesMenInBunkers) {
  Begin();
  // The blast comes down at (100, 0). At 2 metres it kills, at 4 it takes about 62.5 of 100
  // health, and at 9 it does nothing.
  const Object& near = Dummy(Side::kSoviet, 102, 0);
  const Object& far = Dummy(Side::kSoviet, 96, 0);
  const Object& outside = Dummy(Side::kSoviet, 100, 9);
  const Object& sheltered = Dummy(Side::kSoviet, 100, -1);
  // He is the nearest of the four, 1 metre from the blast, so nothing but this flag can account
  // for his full health.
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
  // The tank is spawned half a metre up; it gets a second to settle before its health is read.
  Wait(1);
  const float whole = tank.HP;
  Shoot<CannonProjectile>(kFieldShell, 300, 292).ProjectileType = ShellType::kShell;
  Wait(0.3f);
  EXPECT_GE(tank.DmgByplayer, 10);
  // The tank must lose more than the direct hit accounts for: if that did 10, over 12 must be
  // gone, the rest coming from the shell's blast.
  EXPECT_LT(tank.HP, whole - tank.DmgByplayer - 2);

  const Ref<CannonProjectile> shell = Shoot<CannonProjectile>(kFieldShell, -300, -300);
  ASSERT_TRUE(WaitUntil(2, [&] { return shell->Exploded; }));
  Wait(1.2f);
  EXPECT_LT(OnGround(shell->Position()).y, kGround - 0.05f);
  // The man is put into the crater after the burst, so he would die here if the blast still did
  // harm.
  const Object& man = Dummy(Side::kSoviet, shell->Position().x, shell->Position().z);
  Wait(1);
  EXPECT_FALSE(man.Get<SoldierMotor>()->Dead);
  // With the waits before it this comes to over 12 seconds since the burst, by which time the
  // shell has been removed and the Ref reads empty.
  Wait(10);
  EXPECT_FALSE(shell);
}

TEST_F(Munitions, ADirectHitDamagesABuilding) {
  Begin();
  const DestructionControl& house = *Place(kHouse, 0, 30).Get<DestructionControl>();
  Wait(0.5f);
  const float whole = house.HP;
  const Ref<CannonProjectile> shell = Shoot<CannonProjectile>(kFieldShell, 0, 10);
  Wait(0.5f);
  EXPECT_TRUE(shell->Exploded);
  EXPECT_LT(house.HP, whole);
  // The rocket is measured against what the shell left, so each of the two has to do damage of its
  // own.
  const float hit_once = house.HP;
  const Ref<RocketProjectile> rocket = Shoot<RocketProjectile>(kSalvoRocket, 0, 10);
  Wait(0.5f);
  EXPECT_TRUE(rocket->Exploded);
  EXPECT_LT(house.HP, hit_once);
}

TEST_F(Munitions, DirectKillsAreCountedBySide) {
  Begin();
  Dummy(Side::kSoviet, 100, 10);
  Dummy(Side::kSoviet, 200, 10);
  Dummy(Side::kFinnish, 300, 10);
  // The three lanes are 100 metres apart, so no blast reaches a man in another lane and each round
  // accounts for one kill.
  Shoot<CannonProjectile>(kFieldShell, 100, 0);
  Shoot<RocketProjectile>(kSalvoRocket, 200, 0);
  Shoot<CannonProjectile>(kFieldShell, 300, 0);
  Wait(0.5f);
  EXPECT_EQ(PlayerStats::Instance->Kills, 2);
  // The friendly kill comes into neither Kills nor the streak; it has its own tally.
  EXPECT_EQ(PlayerStats::Instance->KillStreak, 2);
  EXPECT_EQ(PlayerStats::Instance->FriendlyKills, 1);
}

// What the player is told of his direct hits, and of the shell and case-shot blasts that wound or kill.
TEST_F(Munitions, ThePlayersHitsAreNamed) {
  struct Case {
    Language Tongue;
    Side Victim;
    ShellType Load;
    float Miss;  // metres from the man to where the round comes down; none is a direct hit
    float Health;
    std::string_view Text;
  };
  using enum Language;
  // The wording depends on how the man was hit as well as on the language: a Finn killed by a
  // direct hit is an "Axis Soldier", one killed by a case-shot blast a "Finnish Soldier". Case
  // shot at 3 metres kills a man with 50 health and wounds one with 100.
  for (const Case& each : {Case{kEnglish, Side::kSoviet, ShellType::kShell, 0, 100, "Soviet Soldier Killed!"},
                           {kEnglish, Side::kFinnish, ShellType::kShell, 0, 100, "Axis Soldier Killed!"},
                           {kRussian, Side::kFinnish, ShellType::kShell, 0, 100, "Финский солдат убит!"},
                           {kEnglish, Side::kSoviet, ShellType::kShell, 5, 100, "Soviet Soldier Wounded!"},
                           {kRussian, Side::kSoviet, ShellType::kShell, 5, 100, "Советский солдат ранен!"},
                           {kEnglish, Side::kFinnish, ShellType::kCaseShot, 3, 50, "Finnish Soldier Killed!"},
                           {kRussian, Side::kSoviet, ShellType::kCaseShot, 3, 100, "Soviet Soldier Wounded!"}}) {
    SCOPED_TRACE(each.Text);
    Begin(Side::kFinnish, [&](GameManager& game) { game.Language = each.Tongue; });
    Dummy(each.Victim, 0, 20, each.Health);
    CannonProjectile& round = Shoot<CannonProjectile>(kFieldShell, each.Miss, 10);
    if (each.Miss > 0) {
      // For a miss the round is moved level with the man, a metre up, and driven straight down, so
      // it bursts on the ground beside him at the wanted distance instead of flying past.
      round.Self().SetPosition({each.Miss, kGround + 1, 20});
      round.ProjectileRigidbody->SetVelocity(kDown * 50.0f);
    }
    round.ProjectileType = each.Load;
    Wait(0.5f);
    EXPECT_EQ(QuickTextUI::Instance->QuickTextDisplay->GetText(), each.Text);
  }
}

TEST_F(Munitions, ACrewmanShotInAnOwnTankIsAFriendlyKill) {
  Begin();
  TankControl& tank = *Spawn(&kT26FIN, {300, kGround + 0.5f, 300}).Get<TankControl>();
  Wait(1);
  // The health is raised so that the tank lasts through ten hits and the loss of a crewman is what
  // gets counted.
  tank.HP = 1000;
  tank.Crew = 3;
  for (int shot = 0; shot < 10; ++shot) {
    Shoot<CannonProjectile>(kAntiTankBullet, tank.Position().x, tank.Position().z - 8);
    Wait(0.2f);
  }
  // Ten hits are to cost one man, not one each.
  EXPECT_EQ(tank.Crew, 2);
  EXPECT_EQ(PlayerStats::Instance->FriendlyKills, 1);
  EXPECT_EQ(PlayerStats::Instance->Kills, 0);
}

TEST_F(Munitions, ARocketDigsACraterWhereAFlareOnlyMarks) {
  Begin();
  // A pitch of 60 points the nose down, so both strike the ground at once. They are 200 metres
  // apart, so the rocket's crater cannot spoil the ground measured under the flare.
  const Ref<Object> rocket = Spawn(&kFinnishStandRocket, {-100, kGround + 2, 0}, FromAngles(60, 0, 0));
  const Ref<Object> flare = Spawn(&kSignalFlare, {100, kGround + 2, 0}, FromAngles(60, 0, 0));
  ASSERT_TRUE(WaitUntil(3, [&] { return rocket->Get<Munition>()->Exploded && flare->Get<Munition>()->Exploded; }));
  Wait(1.2f);
  EXPECT_LT(OnGround(rocket->Position()).y, kGround - 0.05f);
  EXPECT_NEAR(OnGround(flare->Position()).y, kGround, 0.01f);
  EXPECT_TRUE(ArtilleryManager::Instance->PlayerMarkPosActive);
  EXPECT_NEAR(Distance(ArtilleryManager::Instance->PlayerMarkPos, flare->Position()), 0, 1);
}

TEST_F(Munitions, OnlyAGunWithAFuseSetterBurstsItsShellInTheAir) {
  for (const Template* kind : {&kDahlgrenCSA, &kLeFH18}) {
    Begin();
    Gun& gun = *Place(*kind, 50, 0).Get<Gun>();
    // A negative pitch raises the barrel. The shell is then still in the air after 0.6 seconds,
    // and a burst by that time can come only from the fuse set to 0.4.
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
  // The barrage is slow to begin: for the first eight seconds no shell may appear.
  EXPECT_TRUE(Collect(artillery.ArtilleryShell, 8).empty());
  for (int shells = 0; shells < 5; ++shells) {
    const Ref<Object> last = artillery.ArtilleryShell;
    ASSERT_TRUE(WaitUntil(4, [&] { return artillery.ArtilleryShell != last; }));
    const Munition& shell = *artillery.ArtilleryShell->Get<Munition>();
    // This collider marks the burst, so the position is read where the shell came down: x from -50
    // to 50, z from 75 to 175.
    ASSERT_TRUE(WaitUntil(3, [&] { return static_cast<bool>(shell.ExplosionDmgCol); }));
    EXPECT_NEAR(shell.Position().x, 0, 50);
    EXPECT_NEAR(shell.Position().z, 125, 50);
  }
  Wait(32);
  EXPECT_TRUE(Collect(artillery.ArtilleryShell, 5).empty());
}

TEST_F(Munitions, NoRoundTouchesTheWeaponThatFiredIt) {
  Begin();
  std::vector<Ref<Witness>> witnesses;
  float x = -420;
  for (const Template* kind :
       {&kLeFH18, &kM1902_76mmHowitzerFIN, &kPak40AT, &kBofors40mmAA, &kM1931_76mmAA, &kNebelwerfer41,
        &kM1909_122mmHowitzerRUS, &kHeavyHowitzer203mm, &kDahlgrenCSA, &kDahlgrenUnion, &kRocketStandFIN,
        &kRocketStandRUS, &kMortar, &kCoehornMortar, &kMaximMG, &kSkiMaximMG}) {
    // As it stands, and with its barrel as low as the player can lay it.
    for (const float pitch : {0.0f, 10.0f}) {
      // Weapons stand abreast, 26 metres apart, each with a new place for either pitch, so one
      // weapon is not in the way of the next.
      Object& weapon = Place(*kind, x += 26, 100);
      Wait(0.1f);
      const Ref<AimedWeapon> aimed = weapon.Get<AimedWeapon>();
      const Ref<GatlingGunControl> machine_gun = weapon.Get<GatlingGunControl>();
      // Mortars give no barrel here, so the pitch is skipped and they are simply fired twice.
      const Ref<Object> barrel = aimed ? aimed->BarrelObject : machine_gun ? machine_gun->BarrelObject : nullptr;
      if (barrel && pitch > 0) barrel->SetLocalAngles({pitch, barrel->LocalAngles().y, 0});
      for (const Ref<Object>& round : FireEveryLoad(weapon)) {
        SCOPED_TRACE(kind->Name());
        ASSERT_TRUE(round);
        // The witness is added before any time passes, so it is there for the round's very first
        // contact.
        Witness& witness = round->Add<Witness>();
        witness.Weapon = weapon;
        witnesses.push_back(witness);
      }
      Wait(0.05f);
    }
  }
  Wait(3);
  for (const Ref<Witness>& witness : witnesses) {
    // A round that has been removed by now took its witness with it.
    if (witness) {
      EXPECT_FALSE(witness->TouchedWeapon) << witness->Weapon->Name();
    }
  }
}

// A round that meets nothing is still removed, and one that has burst goes when its time is up.
TEST_F(Munitions, NoRoundOutlivesItsTime) {
  struct Case {
    const Template& Kind;
    float Lifetime;
  };
  for (const Case& each :
       {Case{kFieldShell, 12}, {kHeavyShell, 12},       {kLightFlakShell, 12},      {kHeavyFlakShell, 12},
        {kCanisterBall, 12},   {kBarrageShell, 12},     {kAntiTankBullet, 12},      {kTankRound, 12},
        {kAirplaneShot, 12},   {kAirplaneBomb, 12},     {kMortarBomb, 60},          {kCoehornBomb, 60},
        {kSalvoRocket, 15},    {kSalvoSmokeRocket, 15}, {kFinnishStandRocket, 15},  {kSovietStandRocket, 15},
        {kRampRocket, 15},     {kAirplaneRocket, 15},   {kPanzerfaustRocket60, 15}, {kSignalFlare, 90}}) {
    SCOPED_TRACE(each.Kind.Name());
    Begin();
    // High up and without gravity, this one meets nothing, so only its age can remove it. The
    // other starts just above the ground, nose down, and bursts almost at once.
    Object& adrift = Spawn(&each.Kind, {-200, 400, 0});
    adrift.Get<Body>()->SetGravity(false);
    const Ref<Object> floating = adrift;
    const Ref<Object> landed = Spawn(&each.Kind, {200, kGround + 0.3f, 0}, FromAngles(45, 0, 0));
    // A lifetime of 12 is checked at 11.5 seconds, when both must still exist, and at 12.5, when
    // both must be gone.
    Wait(each.Lifetime - 0.5f);
    EXPECT_TRUE(floating && landed);
    Wait(1);
    EXPECT_FALSE(floating);
    EXPECT_FALSE(landed);
  }
}

TEST_F(Munitions, AMineGoesOffOnceAndOnlyUnderItsOwnPrey) {
  Begin();
  const LandmineControl& for_men = *Place(kAntiPersonnelMine, 300, 300).Get<LandmineControl>();
  const LandmineControl& for_tanks = *Place(kPlantedMine, -300, -300).Get<LandmineControl>();
  // Each mine first gets the wrong visitor: the tank stands on the one for men, the man on the one
  // for tanks.
  Object& tank = Spawn(&kT26FIN, {300, kGround + 0.5f, 300});
  Object& man = Dummy(Side::kFinnish, -300, -300);
  Wait(1);
  EXPECT_FALSE(for_men.Exploded || for_tanks.Exploded);

  const float whole = tank.Get<TankControl>()->HP;
  man.SetPosition({100, kGround, 100});
  // The tank is put on the mine, taken 20 metres off and put back. One blast leaves a quarter of
  // its health, say 100 of 400; a second would leave 25.
  for (const float z : {-300, -320, -300}) {
    tank.SetPosition({-300, tank.Position().y, z});
    Wait(0.3f);
  }
  EXPECT_EQ(tank.Get<TankControl>()->HP, whole / 4);
  // The mine that the tank stood on must still be live for a man.
  man.SetPosition(for_men.Position());
  Wait(0.3f);
  EXPECT_TRUE(man.Get<SoldierMotor>()->Dead);
}

}  // namespace
}  // namespace motti
