#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "content/sounds/guns.h"
#include "platform/audio/bank.h"
#include "platform/audio/studio.h"
#include "platform/core/log.h"  // for fmt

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

}  // namespace
}  // namespace motti
