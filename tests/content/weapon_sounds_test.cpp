// The weapons' clips, judged by measure as docs/sound.md explains.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/sounds/aircraft.h"
#include "content/sounds/guns.h"
#include "content/sounds/hand_weapons.h"
#include "platform/audio/bank.h"
#include "platform/audio/measure.h"

namespace motti {
namespace {

const Clip* const kSmallArms[] = {
    &clips::kRifleShot,           &clips::kSniperRifleShot,      &clips::kPistolShot,
    &clips::kSubmachineGunBurst,  &clips::kLightMachineGunShot,  &clips::kLightMachineGunBurst,
    &clips::kHeavyMachineGunShot, &clips::kHeavyMachineGunBurst, &clips::kAntiTankRifleShot,
};
const Clip* const kHeavyGuns[] = {&clips::kCannonFire, &clips::kTankGunFire, &clips::kHowitzerFire,
                                  &clips::kShipGunFire};
const Clip* const kOthers[] = {
    &clips::kAutocannonFire, &clips::kMortarFire,       &clips::kRocketFlight,    &clips::kSalvoRocketFlight,
    &clips::kAirplaneGuns,   &clips::kGrenadeExplosion, &clips::kChargeExplosion, &clips::kShellExplosion,
    &clips::kMineExplosion,  &clips::kHeavyExplosion,   &clips::kWaterExplosion,
};

Samples Baked(const Clip& clip) { return Bank::Installed().Read(clip.Name()); }

TEST(WeaponSoundsTest, SmallArmsCrack) {
  for (const Clip* clip : kSmallArms) {
    SCOPED_TRACE(clip->Name());
    const Samples samples = Baked(*clip);
    EXPECT_GE(measure::CrackRise(samples), 8);
    EXPECT_GE(measure::HighShare(samples), 0.25);
  }
}

TEST(WeaponSoundsTest, HeavyGunsBoomAndRollOn) {
  for (const Clip* clip : kHeavyGuns) {
    SCOPED_TRACE(clip->Name());
    const Samples samples = Baked(*clip);
    EXPECT_LT(measure::PeakHertz(samples), 100);
    EXPECT_LT(measure::FallAfter(samples, 1), 25);
  }
  // The bigger the gun, the longer it rolls.
  EXPECT_LT(measure::FallAfter(Baked(clips::kHowitzerFire), 1), measure::FallAfter(Baked(clips::kCannonFire), 1));
}

// Over the loudest 400 ms, which the ear takes for loudness, every heavy gun stands over every small arm.
TEST(WeaponSoundsTest, HeavyGunsStandOverSmallArms) {
  float loudest_small_arm = -120;
  for (const Clip* clip : kSmallArms) {
    loudest_small_arm = std::max(loudest_small_arm, measure::LoudestDb(Baked(*clip), 0.4f));
  }
  for (const Clip* clip : kHeavyGuns) {
    EXPECT_GT(measure::LoudestDb(Baked(*clip), 0.4f), loudest_small_arm) << clip->Name();
  }
}

// A player tells two weapons apart at 7 dB or more; each recipe keeps some margin above it, so that a change to a
// shared noise does not bring two of them together.
TEST(WeaponSoundsTest, NoTwoWeaponsSoundAlike) {
  std::vector<const Clip*> all(std::begin(kSmallArms), std::end(kSmallArms));
  all.insert(all.end(), std::begin(kHeavyGuns), std::end(kHeavyGuns));
  all.insert(all.end(), std::begin(kOthers), std::end(kOthers));
  std::vector<measure::MelPicture> pictures;
  for (const Clip* clip : all) pictures.push_back(measure::Picture(Baked(*clip)));
  for (const auto& [distance, i, j] : measure::Pairs(pictures)) {
    EXPECT_GE(distance, 7) << all[i]->Name() << " and " << all[j]->Name();
  }
}

}  // namespace
}  // namespace motti
