#include "platform/audio/measure.h"

#include <gtest/gtest.h>

#include "platform/audio/studio.h"

namespace motti {
namespace {

Samples Baked(Wave wave) { return wave.Quantised(); }

TEST(MeasureTest, ACrackStandsAboveWhatFollowsAndAThumpDoesNot) {
  Studio studio("MeasureTest");
  Wave shot = studio.Noise(0.002f).Level(0.9f);
  shot.Add(studio.Noise(0.5f).LowPass(400).Level(0.1f), 0.002f);
  EXPECT_GT(measure::CrackRise(Baked(shot)), 12);
  EXPECT_NEAR(measure::CrackRise(Baked(studio.Noise(0.5f).Level(0.5f))), 0, 1.5);
}

TEST(MeasureTest, TheHighShareIsTheEnergyAboveTwoKilohertz) {
  EXPECT_GT(measure::HighShare(Baked(Tone(0.1f, 4000).Level(0.5f))), 0.95);
  EXPECT_LT(measure::HighShare(Baked(Tone(0.1f, 300).Level(0.5f))), 0.02);
  Wave both = Tone(0.1f, 300).Level(0.5f).Add(Tone(0.1f, 4000).Level(0.5f));
  EXPECT_NEAR(measure::HighShare(Baked(both)), 0.5, 0.05);
}

TEST(MeasureTest, LevelsAndFallsAreInDecibels) {
  const Samples steady = Baked(Tone(1, 500).Level(0.5f));
  EXPECT_NEAR(measure::LoudestDb(steady, 0.4f), -9, 0.2);  // a sine's power is half its peak's square
  // Falling to 37 % in every half second is 17.4 dB in a second.
  EXPECT_NEAR(measure::FallAfter(Baked(Tone(3, 500).Decay(0.5f).Level(0.9f)), 1), 17.4, 1);
  EXPECT_NEAR(measure::PeakHertz(steady), 500, 6);
  EXPECT_NEAR(measure::Centroid(steady), 500, 25);
}

TEST(MeasureTest, PicturesAreComparedAsTheEarWouldMatchThem) {
  Studio studio("MeasureTest");
  const Wave hiss = studio.Noise(0.6f).HighPass(3000).Decay(0.2f).Level(0.8f);
  const measure::MelPicture loud = measure::Picture(Baked(hiss));
  EXPECT_FLOAT_EQ(measure::Distance(loud, loud), 0);
  // Level-matched, so a quieter copy is the same sound; a late start is not a difference either.
  EXPECT_LT(measure::Distance(loud, measure::Picture(Baked(Wave().Add(Wave(hiss).Level(0.2f), 0.3f)))), 0.5);
  const measure::MelPicture hum = measure::Picture(Baked(Tone(0.6f, 150).Decay(0.2f).Level(0.8f)));
  EXPECT_GT(measure::Distance(loud, hum), 15);
  EXPECT_FLOAT_EQ(measure::Distance(loud, hum), measure::Distance(hum, loud));
}

}  // namespace
}  // namespace motti
