/*
 * Makes the raw waves of sound recipes (noise, clicks, engine beats, plucked strings, tones) and
 * curves to steer them. The methods that use chance draw from one shared sequence, so adding,
 * dropping or reordering a draw changes what follows it in the same clip. The free functions use
 * no chance and depend on their arguments alone. A varying rate or pitch arrives as a Curve, is
 * laid out as one value per sample, and is then overwritten in place by the sound.
 */
#include "platform/audio/studio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace motti {
namespace {

constexpr int kCycleSize = 1024;
using Cycle = std::array<float, kCycleSize + 1>;  // the last value repeats the first

// FNV-1a: the standard hash differs between libraries.
std::uint64_t SeedOf(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // Without the cast, a letter beyond ASCII would be negative where char is signed, and the seed
  // would differ between platforms.
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return hash;
}

// Adds up one period of the note, so that Tone reads a single table however many harmonics there
// are. `count` must not exceed the size of `harmonics`.
Cycle CycleOf(const std::vector<float>& harmonics, int count) {
  static const Cycle sine = [] {
    Cycle cycle;
    for (int i = 0; i <= kCycleSize; ++i) cycle[i] = std::sin(2 * kPi * i / kCycleSize);
    return cycle;
  }();
  Cycle cycle{};
  for (int number = 1; number <= count; ++number) {
    // Stepping `number` times as fast through the one sine gives that harmonic: for the third,
    // entry 400 reads 1200 % 1024 = 176.
    for (int i = 0; i <= kCycleSize; ++i) cycle[i] += harmonics[number - 1] * sine[i * number % kCycleSize];
  }
  return cycle;
}

}  // namespace

Studio::Studio(std::string_view clip_name, Narrator narrator)
    : chance_(SeedOf(clip_name)), narrator_(std::move(narrator)) {}

Curve Studio::Wander(float seconds, float rate, float low, float high) {
  std::vector<Curve::Point> points;
  // The points reach past the end, so the curve still moves there: 2 seconds at a rate of 3 give
  // eight points, the last at 2.33 s. The rate must be above zero.
  for (int i = 0; i <= seconds * rate + 1; ++i) points.push_back({i / rate, Float(low, high)});
  return Curve(std::move(points));
}

Wave Studio::Noise(float seconds) {
  std::vector<float> values(Wave::CountFor(seconds));
  for (float& value : values) value = Float(-1, 1);
  return Wave(std::move(values));
}

Wave Studio::Crackle(float seconds, const Curve& per_second) {
  std::vector<float> values = per_second.Sampled(Wave::CountFor(seconds));
  for (float& value : values) {
    // Each sample clicks with a chance of value / kSampleRate, which averages `value` clicks a
    // second.
    const float size = Float(0, kSampleRate) < value ? Float(-1, 1) : 0;
    // The cube keeps the sign and makes middling clicks faint: 0.5 becomes 0.125.
    value = size * size * size;
  }
  return Wave(std::move(values));
}

Wave Studio::Pulses(float seconds, const Curve& per_second, const std::vector<float>& pattern, float unevenness) {
  std::vector<float> values = per_second.Sampled(Wave::CountFor(seconds));
  // A full phase makes the first beat fall at the very start.
  double phase = 1;
  std::size_t beat = 0;
  float strength = 0;
  for (float& value : values) {
    phase += value / kSampleRate;
    if (phase >= 1) {
      // Keeping the remainder, rather than starting from zero, holds the average rate when a
      // period is not a whole number of samples. The pattern must not be empty.
      phase -= 1;
      strength = pattern[beat++ % pattern.size()] * (1 + Float(-unevenness, unevenness));
    }
    // The rise takes the first 1/25 of the period; the fourth power then brings the puff down to
    // nothing before the next, so the change of strength makes no click.
    value = strength * Clamp01(phase * 25) * Squared(Squared(1 - phase));
  }
  return Wave(std::move(values));
}

// A burst of noise that circles in a delay of one period, and loses its highs a little on every round.
Wave Studio::Pluck(float seconds, float hertz, float brightness) {
  const float delay = kSampleRate / hertz - 0.5f;  // the averaging below delays by half a sample
  const int whole = static_cast<int>(delay);
  const float part = delay - whole;
  // The loop below looks back whole + 2 samples, so that many are seeded even when the note asked
  // for is shorter.
  std::vector<float> values(std::max(Wave::CountFor(seconds), whole + 2));
  float smoothed = 0;
  for (int i = 0; i < whole + 2; ++i) {
    // At a brightness of 1 the noise passes unchanged; at 0 only the triangle is left.
    smoothed += (Float(-1, 1) - smoothed) * brightness;
    // The string starts as a lopsided triangle, which gives every note a firm fundamental.
    const float along = static_cast<float>(i) / (whole + 1);
    values[i] = smoothed * 0.6f + std::min(along / 0.15f, (1 - along) / 0.85f) - 0.5f;
  }
  for (std::size_t i = whole + 2; i < values.size(); ++i) {
    const float* back = &values[i - whole];
    // The three weights add up to 2, so a round keeps 0.996 of the lows. For a period of 100.25
    // samples, delay is 99.75, whole 99 and part 0.75, and the weighted mean of the three delays
    // is 100.25 again.
    values[i] = 0.498f * ((1 - part) * back[0] + back[-1] + part * back[-2]);
  }
  return Wave(std::move(values)).HighPass(hertz * 0.4f).Level(1);
}

Wave Studio::Speak(const Utterance& utterance) const { return narrator_ ? narrator_(utterance) : Wave(1); }

Wave Tone(float seconds, const Curve& hertz, const std::vector<float>& harmonics) {
  std::vector<float> values = hertz.Sampled(Wave::CountFor(seconds));
  // The largest of no values, needed next, is undefined.
  if (values.empty()) return Wave();
  // A harmonic above half the sample rate would fold back as a false note.
  const int fitting = static_cast<int>(kSampleRate / 2.0f / std::ranges::max(values));
  // The highest pitch of the whole sweep decides, so no harmonic drops out midway: a top pitch of
  // an eighth of the sample rate leaves room for four.
  const Cycle cycle = CycleOf(harmonics, std::min<int>(fitting, harmonics.size()));
  double place = 0;
  for (float& value : values) {
    const int i = static_cast<int>(place);
    const float sample = cycle[i] + (cycle[i + 1] - cycle[i]) * static_cast<float>(place - i);
    // Summing the steps, rather than multiplying pitch by time, lets the pitch change without a
    // jump in the wave. One subtraction is enough to wrap while the pitch stays below the sample
    // rate.
    place += value * (static_cast<double>(kCycleSize) / kSampleRate);
    if (place >= kCycleSize) place -= kCycleSize;
    value = sample;
  }
  return Wave(std::move(values));
}

std::vector<float> Harmonics(int count, float slope) {
  std::vector<float> harmonics;
  for (int number = 1; number <= count; ++number) harmonics.push_back(std::pow(number, -slope));
  return harmonics;
}

// After six decays 0.25 % is left, little enough for the short fade that ends Decay to hide the
// cut.
Wave Ring(float hertz, float decay) { return Tone(decay * 6, hertz).Decay(decay); }

Curve Swing(float seconds, float rate, float low, float high) {
  constexpr int kPointsPerSwing = 12;
  std::vector<Curve::Point> points;
  for (int i = 0; i <= seconds * rate * kPointsPerSwing + 1; ++i) {
    const float swings = static_cast<float>(i) / kPointsPerSwing;
    // Starts midway and rising. Twelve points a swing include both extremes, at the third and the
    // ninth, so the straight lines between points still reach `low` and `high`.
    points.push_back({swings / rate, Lerp(low, high, 0.5f + 0.5f * std::sin(2 * kPi * swings))});
  }
  return Curve(std::move(points));
}

}  // namespace motti
