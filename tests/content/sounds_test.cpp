#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <span>

#include "content/sounds/aircraft.h"
#include "content/sounds/guns.h"
#include "content/sounds/hand_weapons.h"
#include "content/sounds/ships.h"
#include "content/sounds/speakers.h"
#include "content/sounds/trains.h"
#include "content/sounds/vehicles.h"
#include "platform/audio/bank.h"
#include "platform/audio/measure.h"
#include "platform/audio/speaker.h"
#include "platform/audio/studio.h"
#include "platform/core/log.h"  // for fmt
#include "platform/core/object.h"

namespace motti {
namespace {

constexpr int kFullScale = 32767;

float Seconds(const Samples& samples) { return static_cast<float>(samples.size()) / kSampleRate; }

// How far a sample lies off the line between its neighbours, round the loop.
int Kink(const Samples& loop, int at) {
  const auto sample = [&](int i) { return loop[(i + loop.size()) % loop.size()]; };
  return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

TEST(SoundsTest, EveryClipIsBakedAudibleAndClean) {
  ASSERT_FALSE(Clip::All().empty());
  for (const Clip* clip : Clip::All()) {
    SCOPED_TRACE(clip->Name());
    const Samples samples = Bank::Installed().Read(clip->Name());
    ASSERT_GT(samples.size(), kSampleRate / 20);
    int peak = 0;
    double sum = 0;
    for (const std::int16_t sample : std::span(samples)) {
      if (std::abs(sample) > peak) peak = std::abs(sample);
      sum += sample;
    }
    EXPECT_GT(peak, kFullScale / 5);
    EXPECT_LT(peak, kFullScale);
    EXPECT_LT(std::abs(sum / samples.size()), kFullScale / 100) << "off centre";

    if (clip->IsLoop()) {
      int usual = 8;
      for (int i = 2; i < 200; ++i) usual = std::max({usual, Kink(samples, i), Kink(samples, -i)});
      EXPECT_LE(std::max(Kink(samples, 0), Kink(samples, -1)), usual * 3 / 2) << "clicks where it joins";
    } else {
      EXPECT_EQ(samples.front(), 0);
      EXPECT_EQ(samples.back(), 0);
    }
  }
}

TEST(SoundsTest, ARecipeGivesTheSameSamplesEveryTime) {
  Studio studio(clips::kShellExplosion.Name());
  EXPECT_TRUE(clips::kShellExplosion.Make(studio) == Bank::Installed().Read(clips::kShellExplosion.Name()));
}

// Without the bank, a game makes its clips on the spot, and its speech as silence. The rules wait for clips to end,
// so a seed would take another course there unless every clip lasted as long either way.
TEST(SoundsTest, AClipMadeOnTheSpotIsTheBakedOneOrSilenceAsLong) {
  for (const Clip* clip : Clip::All()) {
    Studio studio(clip->Name());
    const Samples made = clip->Make(studio);
    const Samples baked = Bank::Installed().Read(clip->Name());
    EXPECT_EQ(made.size(), baked.size()) << clip->Name() << fmt::format(" lasts {:.5f} s baked", Seconds(baked));
    EXPECT_TRUE(made == baked || std::ranges::count(made, 0) == std::ssize(made)) << clip->Name();
  }
}

TEST(SoundsTest, EnginesLoopLongAndEachKindIsToldApart) {
  const Clip* const engines[] = {&clips::kTankIdle,         &clips::kTankDrive,          &clips::kTruckEngine,
                                 &clips::kMotorcycleEngine, &clips::kAirplaneEngineIdle, &clips::kAirplaneEngineCruise,
                                 &clips::kShipEngine,       &clips::kSteamChuffing};
  std::vector<measure::MelPicture> pictures;
  for (const Clip* engine : engines) {
    const Samples samples = Bank::Installed().Read(engine->Name());
    EXPECT_TRUE(engine->IsLoop()) << engine->Name();
    EXPECT_GE(samples.size(), 6 * kSampleRate) << engine->Name() << " comes round too soon";
    pictures.push_back(measure::Picture(samples));
  }
  for (const auto& [distance, i, j] : measure::Pairs(pictures)) {
    EXPECT_GE(distance, 7) << engines[i]->Name() << " and " << engines[j]->Name();
  }
}

// Where each kind sits in the mix at one distance: the clip's loudest 400 ms, in decibels of full scale, at the gain
// that its speaker gives it there.
class MixTest : public testing::Test {
 protected:
  float At(float metres, SoundKind kind, float level, float volume = 1) {
    const Speaker& speaker = AddSpeaker(NewObject("Speaker", {0, 0, metres}), kind);
    return level + 20 * std::log10(Clamp01(speaker.Volume) * speaker.Gain * speaker.Carry(kZero) * volume);
  }
  static float LevelOf(const Clip& clip) { return measure::LoudestDb(Bank::Installed().Read(clip.Name()), 0.4f); }
  // The median take of all the soldiers' lines.
  static float Voice() {
    std::vector<float> levels;
    for (const Clip* clip : Clip::All()) {
      const std::string_view name = clip->Name();
      const bool soldiers = name.starts_with("Finnish") || name.starts_with("Russian");
      if (soldiers && std::isdigit(static_cast<unsigned char>(name.back()))) levels.push_back(LevelOf(*clip));
    }
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    return levels[levels.size() / 2];
  }

  World world_;
};

TEST_F(MixTest, TheMixKeepsALadder) {
  const float rifle = LevelOf(clips::kRifleShot);
  const float blast = LevelOf(clips::kShellExplosion);
  const float voice = Voice();
  // The player's own rifle, at the least volume that the rules give it.
  const float own = rifle + 20 * std::log10(std::min(1.0f, kOwnGain * 0.8f));
  for (const float metres : {3.0f, 8.0f, 20.0f, 60.0f}) {
    SCOPED_TRACE(metres);
    const float shot = At(metres, SoundKind::kShot, rifle);
    const float shout = At(metres, SoundKind::kVoice, voice);
    EXPECT_GT(own, shot + 1);
    EXPECT_GT(own, At(metres, SoundKind::kBlast, blast));
    if (metres < 10) {
      EXPECT_GT(At(metres, SoundKind::kBlast, blast), shot);
    }
    EXPECT_GT(shot, shout + 3);
    EXPECT_GT(At(metres, SoundKind::kShot, LevelOf(clips::kLightMachineGunBurst)), shout);
    EXPECT_GT(shout, At(metres, SoundKind::kEngine, LevelOf(clips::kTankDrive), 0.9f) + 3);
  }
}

}  // namespace
}  // namespace motti
