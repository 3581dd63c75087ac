/*
 * Mans guns, mortars, a machine gun and a searchlight on a fresh field, lets game time run, and
 * judges each weapon by what can be seen of it. Many checks watch a weapon's slot, Projectile or
 * MortarRound, which is overwritten as it fires, so a change in the slot is what counts as a shot.
 * Targets are set by hand, and the time limits are part of the checks: a gun that fires too late
 * fails like one that never fires.
 */
#include "artillery/artillery_manager.h"
#include "artillery/artillery_test.h"
#include "artillery/guns/cannon_ai.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/launchers/mortar_ai.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/launchers/rocket_control.h"
#include "artillery/rounds/munition.h"
#include "artillery/searchlight_control.h"
#include "content/aircraft/airplanes.h"
#include "content/artillery/guns.h"
#include "infantry/soldier_motor.h"
#include "player/weapons/musket_projectile.h"
#include "shell/time_manager.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"

namespace motti {
namespace {

using namespace templates;

class Crews : public ArtilleryTest {
 protected:
  // Where the next rounds that `slot` holds come down, on average.
  Vec3 MeanImpact(const Ref<Object>& slot, std::size_t rounds) {
    // The slot holds the same round over many polls, so this list lets each be followed once. The
    // slot comes in by reference because a copy would never show the next round.
    List<Ref<Object>> fired;
    std::vector<Vec3> impacts;
    std::vector<Ref<Object>> flying;
    EXPECT_TRUE(WaitUntil(static_cast<float>(rounds) * 25 + 40, [&] {
      if (slot && fired.AddOnce(slot)) flying.push_back(slot);
      // std::erase_if asks once about each round, so a burst is recorded once, in the same step
      // that drops the round. A round that vanished without being seen to burst adds no impact.
      std::erase_if(flying, [&](Ref<Object> round) {
        if (round && round->Get<Munition>()->Exploded) impacts.push_back(round->Position());
        return !round || round->Get<Munition>()->Exploded;
      });
      return impacts.size() >= rounds;
    }));
    Vec3 sum = kZero;
    for (const Vec3& impact : impacts) sum += impact;
    return sum / static_cast<float>(impacts.size());
  }
};

TEST_F(Crews, RoundsLandAroundTheirTarget) {
  struct Case {
    const Template& Kind;
    Side Enemy;
    float Range;
    float Tolerance;
  };
  for (const Case& each : {Case{kLeFH18, Side::kSoviet, 400, 110},
                           {kM1902_76mmHowitzerFIN, Side::kSoviet, 400, 110},
                           {kPak40AT, Side::kSoviet, 400, 110},
                           {kDahlgrenUnion, Side::kFinnish, 500, 60},
                           {kM1909_122mmHowitzerRUS, Side::kFinnish, 400, 110},
                           {kHeavyHowitzer203mm, Side::kFinnish, 500, 60},
                           {kNebelwerfer41, Side::kSoviet, 400, 80},
                           {kMortar, Side::kSoviet, 250, 35},
                           {kCoehornMortar, Side::kSoviet, 230, 50},
                           {kRocketStandFIN, Side::kSoviet, 350, 200},
                           {kRocketStandRUS, Side::kFinnish, 350, 200}}) {
    SCOPED_TRACE(each.Kind.Name());
    Begin(EnemyOf(each.Enemy));
    Object& weapon = Crewed<CrewedWeapon>(each.Kind, 200, -400).Self();
    // The weapon stands at z = -400, so a range of 500 puts the man at z = 100. His huge health
    // keeps him standing as a target through all twelve rounds.
    const Object& target = Dummy(each.Enemy, 200, each.Range - 400, 1e6f);
    const Ref<AimedWeapon> gun = weapon.Get<AimedWeapon>();
    const Vec3 mean = MeanImpact(gun ? gun->Projectile : weapon.Get<MortarControl>()->MortarRound, 12);
    EXPECT_LT(Distance(mean, target.Position()), each.Tolerance);
  }
}

TEST_F(Crews, OnlyThePlayersOwnGunsFollowHisMark) {
  // Field guns, then heavy guns: a Finnish and a Soviet one each.
  for (const auto& [finnish_kind, soviet_kind] :
       {std::pair{&kLeFH18, &kM1909_122mmHowitzerRUS}, std::pair{&kDahlgrenCSA, &kHeavyHowitzer203mm}}) {
    for (const Side side : kBothSides) {
      SCOPED_TRACE(finnish_kind->Name());
      Begin(side);
      auto& finnish = Crewed<Gun>(*finnish_kind, -100, 0);
      auto& soviet = Crewed<Gun>(*soviet_kind, 450, 0);
      Player().SetPosition({-450, kGround, 450});
      ArtilleryManager::Instance->PlayerMarkPos = {175, kGround, -275};
      ArtilleryManager::Instance->PlayerMarkPosActive = true;
      Wait(21);
      const Gun& own = BySide(side, finnish, soviet);
      EXPECT_TRUE(own.Projectile);
      // The mark is 275 east and 275 south of the Finnish gun, which gives a heading of 135; it is
      // 275 west and 275 south of the Soviet one, which gives 225.
      EXPECT_NEAR(own.Self().Heading(), BySide(side, 135, 225), 1);
      EXPECT_FALSE(BySide(side, soviet, finnish).Projectile);
    }
  }
}

TEST_F(Crews, ALauncherFiresSalvoesOfSix) {
  Begin();
  const auto& launcher = Crewed<Gun>(kNebelwerfer41, 50, 0);
  Dummy(Side::kSoviet, 50, 300);
  // Collect runs its full 25 seconds, so a seventh round from an early second salvo would fail
  // this just as a missing one would.
  EXPECT_EQ(Collect(launcher.Projectile, 25).size(), 6);
}

TEST_F(Crews, ABatteryOfFlakBringsAnAirplaneDown) {
  for (const Side side : kBothSides) {
    Begin(side);
    for (const float x : {-60, 60}) Crewed<Gun>(*BySide(side, &kBofors40mmAA, &kM1931_76mmAA), x, 0);
    const Ref<AirplaneControl> airplane =
        Place(*BySide(side, &kI16, &kFokkerXXI), 0, -300).GetInChildren<AirplaneControl>();
    Wait(0.1f);
    airplane->RefAirplaneAI->StartAirfield = airplane->RefAirplaneAI->Waypoint = NewObject("Patrol");
    EXPECT_TRUE(WaitUntil(300, [&] { return airplane->HP <= 0; }));
  }
}

TEST_F(Crews, FlakLooksPastAVanishedAirplane) {
  Begin(Side::kSoviet);
  auto& gun = Crewed<Gun>(kM1931_76mmAA, 50, 0);
  Object& gone = NewObject("Airplane");
  // The destroyed airplane keeps its place at the head of the list, so the gun has to step over it
  // to reach the live one.
  gun.Brain().Targets = {gone, NewObject("Airplane", {50, 100, 200})};
  gone.Destroy();
  EXPECT_TRUE(WaitUntil(18, [&] { return static_cast<bool>(gun.Projectile); }));
}

TEST_F(Crews, AMortarForgetsTheDead) {
  Begin();
  auto& mortar = Crewed<MortarControl>(kMortar, 50, 0);
  for (int i = 0; i < 30; ++i) mortar.RefMortarAI->Targets.Add(Place(kDoctorSoviet, 2.0f * i, 400));
  // The player holds the mortar while the men are listed and killed, so the two seconds counted
  // below begin with thirty dead targets, who must not hold up the round for the living man.
  mortar.PlayerOperating = true;
  Wait(0.1f);
  for (const Ref<Object> man : mortar.RefMortarAI->Targets) man->Get<SoldierMotor>()->SoldierDeath();
  Dummy(Side::kSoviet, 50, 200);
  mortar.PlayerOperating = false;
  EXPECT_EQ(Collect(mortar.MortarRound, 2).size(), 1);
}

TEST_F(Crews, AMachineGunKeepsItsRateAndItsArc) {
  Begin();
  auto& gun = Crewed<GatlingGunControl>(kMaximMG, 50, 0);
  // This man is behind the gun, which faces +z. The ten placed later are ahead of it, about 7 to
  // 19 degrees to its right.
  Dummy(Side::kSoviet, 50, -60);
  EXPECT_TRUE(Collect(gun.Projectile, 7).empty());
  for (int i = 0; i < 10; ++i) Dummy(Side::kSoviet, 60 + 2.0f * i, 80);
  ASSERT_TRUE(WaitUntil(4, [&] { return gun.FireParticles->IsShown(); }));
  // A second burst begun out of step must not add to the first.
  Wait(0.1f);
  gun.OpenFire();
  // Four rounds in 1.2 seconds is about one every 0.3; two bursts running together would show
  // nearer eight.
  EXPECT_EQ(Collect(gun.Projectile, 1.2f).size(), 4);
}

// An hour of battle fires tens of thousands of them: each must fly, come back and fly again.
TEST_F(Crews, MachineGunBulletsComeBackToTheirPool) {
  Begin();
  auto& gun = Crewed<GatlingGunControl>(kMaximMG, 50, 0);
  gun.PlayerOperating = true;
  Wait(1);
  // Counted before the first shot, this is the ceiling: a minute of fire may not leave one bullet
  // more.
  const std::size_t bullets = FindAll<MusketProjectile>().size();
  gun.OpenFire();
  Wait(60);
  gun.HoldFire();
  Wait(2);
  EXPECT_LE(FindAll<MusketProjectile>().size(), bullets);
}

TEST_F(Crews, ASearchlightSweepsOnlyAtNight) {
  Begin();
  TimeManager& clock = *TimeManager::Instance;
  clock.Disable();
  const SearchlightControl& light = *Place(kSearchlight, 20, 0).Get<SearchlightControl>();
  // Only 0.95 counts as night. Going on to 0.2 checks that the light goes out and stops again.
  for (const float time : {0.5f, 0.95f, 0.2f}) {
    clock.TimeOfDay = time;
    Wait(3.1f);
    const Vec3 before = light.BarrelObject->Forward();
    Wait(1);
    const bool night = time > 0.9f;
    EXPECT_EQ(light.LightOn->IsShown(), night);
    EXPECT_EQ(light.BarrelObject->Forward() != before, night);
  }
}

}  // namespace
}  // namespace motti
