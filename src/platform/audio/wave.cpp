/*
 * Shapes sound held as one float per sample, and the curves that vary a setting over time. Most
 * operations change the wave in place and return it, so a recipe is a chain whose order matters: a
 * filter after Drive also filters the overtones that Drive adds. Operations that mix a wave with a
 * treated version of itself work on a copy or a separate buffer first. Values may go beyond -1..1
 * on the way; Quantised clamps them at the end. Peak has a tiny floor, which lets the others
 * divide by it even for silence.
 */
#include "platform/audio/wave.h"

#include <algorithm>
#include <cmath>

#include "platform/core/maths.h"

namespace motti {
namespace {

// Far below hearing. Arithmetic on the still smaller numbers of a dying tail is many times slower.
constexpr float kNothing = 1e-12f;

// The room is a bank of damped echoes, smeared by all-pass stages. The lengths, in samples, share no factor.
constexpr int kEchoLengths[] = {601, 691, 773, 887, 1009, 1117};
constexpr int kSmearLengths[] = {277, 167, 59};

}  // namespace

// A single point holds its value at all times, so a plain number serves wherever a curve is asked
// for.
Curve::Curve(double steady) : points_{{0, steady}} {}
Curve::Curve(std::initializer_list<Point> points) : points_(points) {}
Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {}
Curve::Curve(const Curve&) = default;
Curve::~Curve() = default;

// Straight lines between points, level before the first and after the last: from 1 at 0 s to 5 at
// 2 s, 0.5 s gives 2. Needs at least one point, in order of time. Where two share a time, the
// later one holds from then on, which makes a step.
float Curve::At(double time) const {
  const auto next = std::ranges::upper_bound(points_, time, {}, &Point::Time);
  if (next == points_.begin()) return next->Value;
  const Point& last = next[-1];
  if (next == points_.end()) return last.Value;
  return last.Value + (next->Value - last.Value) * (time - last.Time) / (next->Time - last.Time);
}

std::vector<float> Curve::Sampled(int count) const {
  // Whatever lies past the last point keeps its value, as in At.
  std::vector<float> values(count, points_.back().Value);
  int i = 0;
  Point last{0, points_.front().Value};
  for (const Point& next : points_) {
    const int first = i;
    const int end = Wave::CountFor(next.Time);
    // Two points may fall on the same sample; the 1 avoids a division by zero, and the loop then
    // writes nothing.
    const float slope = (next.Value - last.Value) / std::max(1, end - first);
    for (; i < std::min(end, count); ++i) values[i] = last.Value + slope * (i - first);
    last = next;
  }
  return values;
}

// Exact at the points of either curve, and straight between them.
Curve Curve::Times(const Curve& other) const {
  std::vector<Point> points = points_;
  points.insert(points.end(), other.points_.begin(), other.points_.end());
  std::ranges::sort(points, {}, &Point::Time);
  for (Point& point : points) point.Value = At(point.Time) * other.At(point.Time);
  return Curve(std::move(points));
}

Wave::Wave(float seconds) : values_(CountFor(seconds)) {}
Wave::Wave(std::vector<float> values) : values_(std::move(values)) {}
Wave::Wave(const Wave&) = default;
Wave::Wave(Wave&&) noexcept = default;
Wave::~Wave() = default;

// Taking the argument by value serves copying and moving alike, and makes assigning a wave to
// itself harmless.
Wave& Wave::operator=(Wave other) {
  values_.swap(other.values_);
  return *this;
}

Samples Wave::Quantised() const {
  Samples samples(values_.size());
  // Clamping comes first, because a value beyond 1 would scale to more than 16 bits hold: 1.2
  // would give 39320.
  std::ranges::transform(values_, samples.begin(), [](float value) { return Clamp(value, -1, 1) * 32767; });
  return samples;
}

// Grows the wave when the other reaches past its end, and takes a negative `at` as 0. A wave mixed
// with itself must come in as a copy, as in Boost and Echo, since the resizing would change
// `other` as well.
Wave& Wave::Add(const Wave& other, float at, float gain) {
  const int first = CountFor(std::max(0.0f, at));
  values_.resize(std::max(Count(), first + other.Count()));
  for (int i = 0; i < other.Count(); ++i) values_[first + i] += other.values_[i] * gain;
  return *this;
}

Wave& Wave::Layer(const Wave& other, float peak, float at) { return Add(other, at, peak / other.Peak()); }

Wave& Wave::Shape(const Curve& gain) { return Modulate(Wave(gain.Sampled(Count()))); }

Wave& Wave::Modulate(const Wave& by) {
  // Beyond the end of `by` the wave falls silent but keeps its length.
  for (int i = 0; i < Count(); ++i) values_[i] *= i < by.Count() ? by.values_[i] : 0;
  return *this;
}

Wave& Wave::Decay(float time, float attack) {
  // The share kept per sample, such that the gain falls to 37 % after each `time`. The fall begins
  // only once the attack is over.
  const float keep = std::exp(-1 / (time * kSampleRate));
  float gain = 1;
  for (int i = CountFor(attack); i < Count(); ++i) {
    values_[i] *= gain;
    gain = gain > kNothing ? gain * keep : 0;
  }
  return Fade(attack, 0.005f);
}

// The outermost sample at either end becomes exactly 0: a rise of four samples multiplies by 0,
// 0.25, 0.5 and 0.75. A length of no samples skips its loop, and with it the division by zero.
Wave& Wave::Fade(float in, float out) {
  const int rise = std::min(CountFor(in), Count());
  const int fall = std::min(CountFor(out), Count());
  for (int i = 0; i < rise; ++i) values_[i] *= static_cast<float>(i) / rise;
  for (int i = 0; i < fall; ++i) values_[Count() - 1 - i] *= static_cast<float>(i) / fall;
  return *this;
}

Wave& Wave::Level(float peak) {
  const float gain = peak / Peak();
  for (float& value : values_) value *= gain;
  return *this;
}

// The amount sets how far the wave reaches into the curve. At 3, the peak comes to 0.95 and a
// sample a tenth as strong to 0.29; levelled again they are 1 and 0.30, so quiet parts gain about
// threefold.
Wave& Wave::Drive(float amount) {
  Level(amount);
  for (float& value : values_) value /= std::sqrt(1 + value * value);
  return Level(1);
}

Wave& Wave::LowPass(const Curve& hertz, float sharpness) { return Filter(Band::kLow, hertz, sharpness); }
Wave& Wave::HighPass(const Curve& hertz, float sharpness) { return Filter(Band::kHigh, hertz, sharpness); }
Wave& Wave::BandPass(const Curve& hertz, float sharpness) { return Filter(Band::kMiddle, hertz, sharpness); }

// The band passes its centre at full strength, so that pitch ends up 1 + gain times as strong.
Wave& Wave::Boost(float hertz, float sharpness, float gain) {
  return Add(Wave(*this).BandPass(hertz, sharpness), 0, gain);
}

Wave& Wave::Echo(float delay, float gain) { return Add(Wave(*this).LowPass(1400), delay, gain); }

Wave& Wave::Reverb(float time, float wet) {
  // Room for the tail; the loops below then run on through this silence while the echoes die away.
  values_.resize(Count() + CountFor(time * 0.7f));
  std::vector<float> room(values_.size());
  for (const int length : kEchoLengths) {
    // Each echo loses a factor of 1000 over `time`, whatever its length: a line a tenth as long as
    // `time` keeps 0.5 per round.
    const float keep = std::pow(0.001f, length / (time * kSampleRate));
    std::vector<float> line(length);
    float damped = 0;
    for (int i = 0, slot = 0; i < Count(); ++i, slot = slot + 1 < length ? slot + 1 : 0) {
      // The slot still holds what went in one line length ago, so it must be read before it is
      // overwritten. The smoothing dulls the echo a little more on every round.
      damped += (line[slot] - damped) * 0.6f + kNothing;
      room[i] += damped;
      line[slot] = values_[i] + damped * keep;
    }
  }
  for (const int length : kSmearLengths) {
    std::vector<float> line(length);
    for (int i = 0, slot = 0; i < Count(); ++i, slot = slot + 1 < length ? slot + 1 : 0) {
      const float delayed = line[slot];
      line[slot] = room[i] + delayed * 0.6f;
      // Using the same 0.6 both ways lets every pitch through equally strong and only spreads it
      // in time.
      room[i] = delayed - line[slot] * 0.6f;
    }
  }
  return Add(Wave(std::move(room)), 0, wet / std::size(kEchoLengths));
}

// Pitch and length change together: a factor of 2 halves the length and raises the sound an
// octave. The factor must be above zero, or the loop would not end.
Wave& Wave::Speed(float factor) {
  std::vector<float> played;
  for (double place = 0; place < Count() - 1; place += factor) {
    const int i = static_cast<int>(place);
    played.push_back(Lerp(values_[i], values_[i + 1], static_cast<float>(place - i)));
  }
  values_ = std::move(played);
  return *this;
}

// Each period of the voice is cut out in a window two periods wide, and the windows are laid closer together: the
// throat beats faster, while the mouth, which every window carries whole, keeps its shape. Unvoiced stretches keep
// their spacing.
Wave& Wave::Raise(float factor) {
  // The search covers voices from 60 to 400 beats a second.
  const int shortest = kSampleRate / 400;
  const int longest = kSampleRate / 60;
  const int unvoiced = CountFor(0.01f);
  // The period that follows a sample, where the voice repeats itself clearly enough.
  const auto period_at = [&](int first) {
    // Stops early enough for the longest lag to stay inside the wave. Close to the end nothing is
    // compared, so the stretch counts as unvoiced.
    const int end = std::min(Count() - longest, first + longest * 2);
    double best = 0.6;
    int best_lag = 0;
    for (int lag = shortest; lag <= longest; ++lag) {
      double product = 0;
      double power = kNothing;
      for (int i = first; i < end; i += 3) {
        product += values_[i] * values_[i + lag];
        power += Squared(values_[i]) + Squared(values_[i + lag]);
      }
      // The score is 1 for a perfect repeat; below 0.6 the stretch counts as unvoiced, with a lag
      // of 0.
      if (2 * product / power > best) best = 2 * product / power, best_lag = lag;
    }
    return best_lag;
  };
  // Each window is centred on a beat of the throat, the strongest sample near where the last period ends.
  const auto beat_near = [&](int at, int period) {
    const auto first = values_.begin() + std::max(0, at - period / 3);
    return static_cast<int>(std::max_element(first, values_.begin() + std::min(Count(), at + period / 3)) -
                            values_.begin());
  };
  std::vector<float> raised(values_.size());
  double out = 0;
  for (int mark = 0; mark < Count();) {
    const int period = period_at(mark);
    if (period > 0) mark = beat_near(mark, period);
    const int half = period > 0 ? period : unvoiced;
    // Windows two periods wide, a period apart over the factor, add up to the factor.
    const float weight = period > 0 ? 1 / factor : 1;
    // `out` keeps its own pace, so windows are used again or passed over while the length stays.
    // With a period of 100 and a factor of 1.5 they land at 0, 67, 133 and 200: three in the time
    // of two.
    for (; out<mark + half; out += period> 0 ? period / factor : half) {
      const int at = static_cast<int>(out);
      // Starts where both the source and the target index are at least 0.
      for (int i = std::max({-half, -mark, -at}); i < half && mark + i < Count() && at + i < Count(); ++i) {
        raised[at + i] += values_[mark + i] * weight * (0.5f + 0.5f * std::cos(kPi * i / half));
      }
    }
    // The beat may have moved back by a third of a period, but a whole one is added, so the mark
    // still advances.
    mark += half;
  }
  values_ = std::move(raised);
  return *this;
}

// Also lengthens a shorter wave, with silence.
Wave& Wave::Cut(float seconds) {
  values_.resize(CountFor(seconds));
  return *this;
}

Wave& Wave::Trim() {
  // The floor is taken before either end goes, so both are judged against the same peak. A silent
  // wave ends up empty.
  const auto heard = [floor = Peak() * 0.002f](float value) { return std::abs(value) > floor; };
  values_.erase(std::find_if(values_.rbegin(), values_.rend(), heard).base(), values_.end());
  values_.erase(values_.begin(), std::ranges::find_if(values_, heard));
  return *this;
}

// Makes a loop: what follows the cut fades out over the beginning, so the last sample kept runs on
// into the one that came after it. Needs a wave longer than `seconds`; the surplus sets the length
// of the fade.
Wave& Wave::Blend(float seconds) {
  const int count = CountFor(seconds);
  const int overlap = std::min(count, Count() - count);
  // Two like stretches add up to more than two unlike ones, so the fade allows for how alike they are.
  double product = 0;
  double power = kNothing;
  for (int i = 0; i < overlap; ++i) {
    product += 2 * values_[i] * values_[count + i];
    power += Squared(values_[i]) + Squared(values_[count + i]);
  }
  const float likeness = std::max(0.0, product / power);
  for (int i = 0; i < overlap; ++i) {
    const float in = static_cast<float>(i) / overlap;
    const float out = 1 - in;
    // Halfway, unlike stretches are divided by 0.71 and identical ones by 1, which keeps the
    // loudness even in both cases.
    const float sum = std::sqrt(in * in + out * out + 2 * in * out * likeness);
    values_[i] = (values_[i] * in + values_[count + i] * out) / sum;
  }
  return Cut(seconds);
}

Wave& Wave::Wrap(float seconds) {
  const int count = CountFor(seconds);
  // A tail longer than the loop goes round more than once: with a count of 100, sample 250 is
  // added to sample 50. The loop must not be empty.
  for (int i = count; i < Count(); ++i) values_[i % count] += values_[i];
  return Cut(seconds);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Wave& Wave::Filter(Band band, const Curve& hertz, float sharpness) {
  constexpr int kRetuneEvery = 32;
  const float damping = 1 / sharpness;
  float tuning = 0;
  float scale = 0;
  float middle_state = 0;
  float low_state = 0;
  for (int i = 0; i < Count(); ++i) {
    if (i % kRetuneEvery == 0) {
      // The tangent is costly, hence one for every 32 samples. It grows without bound towards half
      // the sample rate, so the clamp stops at 0.48.
      tuning = std::tan(kPi * Clamp(hertz.At(static_cast<double>(i) / kSampleRate) / kSampleRate, 0.0001f, 0.48f));
      scale = 1 / (1 + tuning * (tuning + damping));
    }
    // `high` comes from the states of the previous sample, so these are updated only after all
    // three bands are known.
    const float high = (values_[i] + kNothing - (damping + tuning) * middle_state - low_state) * scale;
    const float middle = middle_state + tuning * high;
    const float low = low_state + tuning * middle;
    middle_state = middle + tuning * high + kNothing;
    low_state = low + tuning * middle;
    // Multiplying by the damping holds the middle band at full strength at its centre, whatever
    // the sharpness.
    values_[i] = band == Band::kLow ? low : band == Band::kHigh ? high : middle * damping;
  }
  return *this;
}

float Wave::Peak() const {
  float peak = kNothing;
  for (const float value : values_) peak = std::max(peak, std::abs(value));
  return peak;
}

}  // namespace motti
