/*
 * Plays speakers to a listener in a small world and judges many of them by the sound that comes
 * out. The fixture holds one listener and two looping clips, a tone and a silence; a test adds
 * speakers, changes their place or settings, then records a stretch of output and measures its
 * level in each ear. Levels are compared as ratios or against loose bounds, not sample by sample.
 * The last test needs no world and measures waves directly for their pitch and timbre.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "platform/audio/listener.h"
#include "platform/audio/output.h"
#include "platform/audio/speaker.h"
#include "platform/audio/studio.h"
#include "platform/core/log.h"

namespace motti {
namespace {

class AudioTest : public testing::Test {
 protected:
  AudioTest() { ears_.Add<Listener>(); }

  Speaker& SpeakerAt(Vec3 position) {
    Speaker& speaker = NewObject("Speaker", position).Add<Speaker>();
    speaker.Clip = &hum_;
    speaker.Loops = true;
    return speaker;
  }

  struct Heard {
    float Left;
    float Right;
  };
  // The level in each ear, once changes have settled.
  static Heard Listen() {
    RecordSound(0.1);
    const Recording recording = RecordSound(0.2);
    const auto level = [](const std::vector<float>& ear) {
      return std::sqrt(std::inner_product(ear.begin(), ear.end(), ear.begin(), 0.0f) / ear.size());
    };
    return {level(recording.Left), level(recording.Right)};
  }

  // Speakers hold the addresses of these clips, so the clips are declared ahead of the world and
  // outlive it.
  const Clip hum_ = Clip::Loop("TestHum", [](Studio&) -> Wave { return Tone(1, 200).Level(0.5); });
  const Clip hush_ = Clip::Loop("TestHush", [](Studio&) { return Wave(1); });
  World world_{{.Scenes = {{"Empty", [] {}}}}};
  // `NewObject` is handed no world, so `world_` must already stand when this initializer runs: the
  // order of the members matters.
  Object& ears_ = NewObject("Ears");
};

TEST_F(AudioTest, PlayingFollowsLengthAndPitch) {
  Speaker& speaker = SpeakerAt(kZero);
  // At half pitch the one-second clip takes two seconds, so it still sounds at 1.9 and has ended
  // by 2.1, although both the clip and the speaker are set to loop.
  speaker.Pitch = 0.5;
  speaker.PlayOnce(&hum_);
  world_.RunFor(1.9);
  EXPECT_TRUE(speaker.IsPlaying());
  world_.RunFor(0.2);
  EXPECT_FALSE(speaker.IsPlaying()) << "a one-shot never loops";

  speaker.Play();
  world_.RunFor(5);
  EXPECT_TRUE(speaker.IsPlaying());
  speaker.Clip = &hush_;
  world_.Advance();
  EXPECT_FALSE(speaker.IsPlaying());
  EXPECT_TRUE(Use<Hearing>().Playing().empty()) << "an idle speaker is not visited";
  EXPECT_THROW(speaker.PlayOnce(nullptr), Fault);
}

TEST_F(AudioTest, SwitchingStopsAndStarts) {
  Speaker& speaker = SpeakerAt(kZero);
  speaker.PlaysWhenSwitchedOn = true;
  speaker.PlayOnce(&hum_);
  speaker.Self().Hide();
  // Hiding has cut the one-shot short, and `Play` does not take while the speaker is hidden.
  speaker.Play();
  EXPECT_FALSE(speaker.IsPlaying());
  speaker.Self().Show();
  EXPECT_TRUE(speaker.IsPlaying());
}

TEST_F(AudioTest, TheListenerSwitchedOnLastHears) {
  const Speaker& speaker = SpeakerAt({1000, 0, 0});
  EXPECT_TRUE(speaker.IsInaudible());
  // The speaker is 1000 along from the first listener but only 10 from this one. The speaker need
  // not be playing to be asked whether it could be heard.
  Object& turret = NewObject("Turret", {990, 0, 0});
  turret.Add<Listener>();
  EXPECT_FALSE(speaker.IsInaudible());
  turret.Hide();
  EXPECT_TRUE(speaker.IsInaudible());
}

TEST_F(AudioTest, ASourceIsLouderInTheNearerEarAndFadesWithDistance) {
  Speaker& speaker = SpeakerAt({10, 0, 0});
  speaker.Play();
  const Heard near = Listen();
  EXPECT_GT(near.Right, 2 * near.Left);

  speaker.Self().SetPosition({40, 0, 0});
  // The level goes as one over the distance: 10 / 40 gives 0.25.
  EXPECT_NEAR(Listen().Right / near.Right, 0.25, 0.05);

  ears_.SetAngles({0, 180, 0});
  const Heard turned = Listen();
  EXPECT_GT(turned.Left, 2 * turned.Right);

  // One over the distance never reaches zero by itself, so silence at `MaxDistance` takes a
  // further fade.
  speaker.Self().SetPosition({speaker.MaxDistance, 0, 0});
  EXPECT_LT(Listen().Left, 1e-4);
}

TEST_F(AudioTest, AFarSoundLosesItsHighsAsWellAsItsLevel) {
  const Clip hiss = Clip::Loop("TestHiss", [](Studio& studio) { return studio.Noise(1).Level(0.5); });
  Speaker& speaker = SpeakerAt({0, 0, 30});
  speaker.Clip = &hiss;
  speaker.MaxDistance = 2000;
  speaker.Play();
  // The share of the sound above 3 kHz, in decibels.
  const auto highs = [] {
    RecordSound(0.1);
    const std::vector<float> ear = RecordSound(0.5).Left;
    double low = 0;
    double all = 0;
    double high = 0;
    for (const float sample : ear) {
      // A one-pole low-pass at 3 kHz: `low` trails the samples, and what it fails to follow counts
      // as the highs.
      low += (sample - low) * (1 - std::exp(-2 * kPi * 3000.0 / kSampleRate));
      all += Squared(sample);
      high += Squared(sample - low);
    }
    // Dividing by the whole makes this blind to plain loudness: halving each sample quarters both
    // sums and leaves the result as it was.
    return 10 * std::log10(high / all);
  };
  const double near = highs();
  speaker.Self().SetPosition({0, 0, 300});
  const double far = highs();
  EXPECT_LT(far, near - 6);
  speaker.Self().SetPosition({0, 0, 900});
  EXPECT_LT(highs(), far - 6);
}

TEST_F(AudioTest, VolumeAndPauseOutliveTheScene) {
  Speaker& music = SpeakerAt(kZero);
  music.Positional = false;
  music.Self().Persist();
  music.Play();
  const float full = Listen().Left;
  ASSERT_GT(full, 0.05);

  Listener::SetVolume(0.5);
  Listener::SetPaused(true);
  LoadScene("Empty");
  EXPECT_LT(Listen().Left, 1e-4);
  Listener::SetPaused(false);
  EXPECT_NEAR(Listen().Left / full, 0.5, 0.02);
}

TEST_F(AudioTest, VoicesGoByPriorityAndThenLoudness) {
  // The rivals play silence, so whatever is heard is the speaker's. They still win at first, being
  // nearer, so loudness is ranked without regard to what the clip contains.
  for (int i = 0; i < 40; ++i) {
    Speaker& rival = SpeakerAt({0, 0, 20});
    rival.Clip = &hush_;
    rival.Play();
  }
  Speaker& speaker = SpeakerAt({0, 0, 40});
  speaker.Play();
  EXPECT_LT(Listen().Left, 1e-4);
  // Lower numbers go first. 127 beats the rivals' 128 from farther off, 129 loses even from
  // nearer, and at an equal 128 distance decides, 10 against 20.
  speaker.Priority = 127;
  EXPECT_GT(Listen().Left, 0.005);
  speaker.Priority = 129;
  speaker.Self().SetPosition({0, 0, 10});
  EXPECT_LT(Listen().Left, 1e-4);
  speaker.Priority = 128;
  EXPECT_GT(Listen().Left, 0.005);
}

TEST_F(AudioTest, AStandInPlaysEachOfItsTakesAndLeavesTheRulesChanceAlone) {
  const Clip stand_in({&hum_, &hush_});
  Speaker& speaker = SpeakerAt(kZero);
  // Choosing a take must not draw from the world's own chance, or playing a sound would change
  // what the rules roll next.
  const std::uint64_t chance = World::Current().Chance().State();
  std::set<const Clip*> played;
  for (int i = 0; i < 20; ++i) {
    speaker.PlayOnce(&stand_in);
    played.insert(speaker.Playbacks().back().Of);
  }
  EXPECT_EQ(played, (std::set<const Clip*>{&hum_, &hush_}));
  EXPECT_EQ(World::Current().Chance().State(), chance);
}

TEST_F(AudioTest, ADinDoesNotClip) {
  for (int i = 0; i < 32; ++i) SpeakerAt({0, 0, 3}).Play();
  const Recording din = RecordSound(0.5);
  EXPECT_GT(std::ranges::max(din.Left), 0.5);
  EXPECT_LE(std::ranges::max(din.Left), 1);
}

// A buzz at 120 Hz, coloured by one resonance of the mouth at 900 Hz.
Wave Vowel() { return Tone(1, 120, Harmonics(40, 1)).BandPass(900, 4).Level(0.5); }

double Rms(const Wave& wave) {
  const Samples samples = wave.Quantised();
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// The period at which the middle of the wave repeats itself best, in hertz.
float PitchOf(const Wave& wave) {
  const Samples samples = wave.Quantised();
  const int middle = static_cast<int>(samples.size()) / 2;
  int best = 0;
  double best_product = 0;
  // Lags run from the period of 400 Hz up to that of 60 Hz, so pitches outside that range cannot
  // be found. Were the rate 48000, 120 Hz would show at a lag of 400.
  for (int lag = kSampleRate / 400; lag < kSampleRate / 60; ++lag) {
    double product = 0;
    for (int i = middle; i < middle + 2000; ++i) product += static_cast<double>(samples[i]) * samples[i + lag];
    // Being strict, this keeps the shortest of equally good lags, the period itself and not a
    // multiple of it.
    if (product > best_product) best_product = product, best = lag;
  }
  return static_cast<float>(kSampleRate) / best;
}

TEST(WaveTest, ARaisedVoiceKeepsItsLengthAndItsVowel) {
  const Wave vowel = Vowel();
  const Wave raised = Wave(vowel).Raise(1.5);
  EXPECT_EQ(raised.Count(), vowel.Count());
  EXPECT_NEAR(PitchOf(vowel), 120, 2);
  EXPECT_NEAR(PitchOf(raised), 180, 4);
  // Most of its sound still lies about the resonance, where a faster playback would have moved it.
  const auto share_about = [](const Wave& wave, float hertz) { return Rms(Wave(wave).BandPass(hertz, 2)) / Rms(wave); };
  EXPECT_GT(share_about(raised, 900), 0.8 * share_about(vowel, 900));
  // Speeding up by 1.5 moves the resonance from 900 to 1350 Hz, out of the band; this shows that
  // the measure can tell the two apart.
  EXPECT_LT(share_about(Wave(vowel).Speed(1.5), 900), 0.8 * share_about(vowel, 900));
}

}  // namespace
}  // namespace motti
