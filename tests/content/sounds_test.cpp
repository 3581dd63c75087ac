#include <gtest/gtest.h>

#include <span>

#include "content/sounds/guns.h"
#include "platform/audio/bank.h"
#include "platform/audio/studio.h"

namespace motti {
namespace {

constexpr int kFullScale = 32767;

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

}  // namespace
}  // namespace motti
