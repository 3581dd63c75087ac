/*
 * Measures clips in two ways: by mean power over stretches of time, and by the power of
 * frequencies through a Fourier transform. Several measures begin at the onset, so silence before
 * a sound does not count. Picture feeds Distance, which Pairs runs on every two pictures.
 */
#include "platform/audio/measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "platform/core/maths.h"

namespace motti::measure {
namespace {

constexpr double kFullScale = 32768;
constexpr float kSilentDb = -120;
constexpr float kFloorDb = -45;  // below its loudest, where a picture's cells stop counting
constexpr int kFrame = 1024;
constexpr int kHop = 256;

int SamplesIn(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Silence reads as -120 instead of minus infinity, so differences between levels stay finite. A
// power of 0.01 reads as -20.
float Decibels(double power) { return power > 0 ? static_cast<float>(10 * std::log10(power)) : kSilentDb; }

// Indices outside the clip read as silence, so callers may let their windows run past the end.
double Value(const Samples& samples, int i) {
  return i >= 0 && i < static_cast<int>(samples.size()) ? samples[i] / kFullScale : 0;
}

// Mean power over [first, end), where samples past the clip's end are silence.
double Power(const Samples& samples, int first, int end) {
  double sum = 0;
  for (int i = first; i < end; ++i) sum += Squared(static_cast<float>(Value(samples, i)));
  return end > first ? sum / (end - first) : 0;
}

// With a peak of 20000 the onset is the first sample beyond 200 either way. A silent or empty clip
// has none, and its size is returned.
int Onset(const Samples& samples) {
  int peak = 0;
  // Widened to int first, since -32768 has no positive counterpart in 16 bits.
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  const auto start = std::ranges::find_if(samples, [&](std::int16_t sample) { return std::abs(sample) * 100 > peak; });
  return static_cast<int>(start - samples.begin());
}

// In place; the size is a power of two.
void Transform(std::vector<std::complex<float>>& values) {
  const std::size_t count = values.size();
  // Puts the values in bit-reversed order, with j counting up from the top bit: of 8 values, 1
  // changes places with 4 and 3 with 6. The test i < j swaps a pair once, not back again.
  for (std::size_t i = 1, j = 0; i < count; ++i) {
    std::size_t bit = count >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Joins pairs of finished transforms into ones twice as long, until one covers the whole.
  for (std::size_t length = 2; length <= count; length <<= 1) {
    const std::complex<float> turn = std::polar(1.0f, -2 * kPi / length);
    for (std::size_t first = 0; first < count; first += length) {
      std::complex<float> twiddle = 1;
      for (std::size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
        const std::complex<float> even = values[first + k];
        const std::complex<float> odd = values[first + k + length / 2] * twiddle;
        values[first + k] = even + odd;
        values[first + k + length / 2] = even - odd;
      }
    }
  }
}

// The power at each of size / 2 + 1 frequencies, k * kSampleRate / size, of a stretch from `first`, under a Hann
// window when `windowed`.
std::vector<float> Spectrum(const Samples& samples, int first, int count, int size, bool windowed) {
  // Count must not exceed size; the values beyond count stay zero.
  std::vector<std::complex<float>> values(size);
  for (int i = 0; i < count; ++i) {
    const float window = windowed ? 0.5f - 0.5f * std::cos(2 * kPi * i / count) : 1;
    values[i] = static_cast<float>(Value(samples, first + i)) * window;
  }
  Transform(values);
  std::vector<float> power(size / 2 + 1);
  // The input is real, so the upper half would mirror these frequencies.
  for (int k = 0; k <= size / 2; ++k) power[k] = std::norm(values[k]);
  return power;
}

float HertzOf(int bin, int size) { return static_cast<float>(bin) * kSampleRate / size; }
float MelOf(float hertz) { return 2595 * std::log10(1 + hertz / 700); }
float HertzOfMel(float mel) { return 700 * (std::pow(10.0f, mel / 2595) - 1); }

// The summed power of many frames.
std::vector<float> LongSpectrum(const Samples& samples) {
  constexpr int kSize = 4096;
  std::vector<float> sum(kSize / 2 + 1);
  // Steps of half a frame put samples that the window fades out at the end of one frame in the
  // middle of the next.
  for (int first = 0; first < static_cast<int>(samples.size()); first += kSize / 2) {
    const std::vector<float> power = Spectrum(samples, first, kSize, kSize, true);
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += power[k];
  }
  return sum;
}

}  // namespace

float CrackRise(const Samples& samples) {
  const int onset = Onset(samples);
  const double crack = Power(samples, onset, onset + SamplesIn(0.002f));
  // The 3 ms between the two stretches belong to neither, so a crack's own decay does not blur the
  // comparison.
  const double body = Power(samples, onset + SamplesIn(0.005f), onset + SamplesIn(0.03f));
  return Decibels(crack) - Decibels(body);
}

float HighShare(const Samples& samples) {
  constexpr int kSize = 1024;  // zero-padded, so that the bins fall closer than the stretch alone would give
  const std::vector<float> power = Spectrum(samples, Onset(samples), SamplesIn(0.01f), kSize, false);
  double high = 0;
  double all = 0;
  // Bin 0, a constant offset, is left out. Bins lie about 21.5 Hz apart, so bin 93, at about 2003
  // Hz, is the first to count as high.
  for (int k = 1; k <= kSize / 2; ++k) {
    all += power[k];
    if (HertzOf(k, kSize) > 2000) high += power[k];
  }
  return all > 0 ? static_cast<float>(high / all) : 0;
}

float LoudestDb(const Samples& samples, float seconds) {
  // A clip shorter than the window is measured whole.
  const int window = std::min<int>(SamplesIn(seconds), samples.size());
  double sum = Power(samples, 0, window) * window;
  double loudest = sum;
  for (std::size_t i = window; i < samples.size(); ++i) {
    // The window slides by adding the newest sample and taking off the oldest, so the cost does
    // not grow with its length.
    sum += Squared(static_cast<float>(Value(samples, i))) - Squared(static_cast<float>(Value(samples, i - window)));
    loudest = std::max(loudest, sum);
  }
  return Decibels(loudest / std::max(window, 1));
}

float FallAfter(const Samples& samples, float seconds) {
  const int window = SamplesIn(0.05f);
  const int step = SamplesIn(0.01f);
  int loudest_at = 0;
  double loudest = 0;
  for (int first = 0; first < static_cast<int>(samples.size()); first += step) {
    // Being strict, this keeps the earliest of equally loud stretches. A silent clip leaves both
    // at zero and falls by 0 dB.
    if (const double power = Power(samples, first, first + window); power > loudest) {
      loudest = power;
      loudest_at = first;
    }
  }
  const int later = loudest_at + SamplesIn(seconds);
  return Decibels(loudest) - Decibels(Power(samples, later, later + window));
}

float Centroid(const Samples& samples) {
  const std::vector<float> power = LongSpectrum(samples);
  double weighted = 0;
  double all = 0;
  for (std::size_t k = 1; k < power.size(); ++k) {
    // The spectrum holds size / 2 + 1 powers, so this gets back the transform's size, 4096.
    weighted += HertzOf(k, (power.size() - 1) * 2) * power[k];
    all += power[k];
  }
  return all > 0 ? static_cast<float>(weighted / all) : 0;
}

float PeakHertz(const Samples& samples) {
  const std::vector<float> power = LongSpectrum(samples);
  // Skips the constant offset. In a silent clip the first bin wins, so the result is about 5.4 Hz,
  // not 0.
  const auto strongest = std::max_element(power.begin() + 1, power.end());
  return HertzOf(static_cast<int>(strongest - power.begin()), (power.size() - 1) * 2);
}

MelPicture Picture(const Samples& samples) {
  // Triangular bands, evenly spaced in mels from nothing to half the sample rate.
  std::array<float, MelPicture::kBands + 2> edges;
  // Each band takes three neighbouring edges, so 40 bands need 42, and each band starts at the
  // middle of the one before.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    edges[i] = HertzOfMel(MelOf(kSampleRate / 2.0f) * i / (edges.size() - 1));
  }
  MelPicture picture;
  float loudest = kSilentDb;
  for (int first = Onset(samples); first < static_cast<int>(samples.size()); first += kHop) {
    const std::vector<float> power = Spectrum(samples, first, kFrame, kFrame, true);
    std::vector<float>& frame = picture.Frames.emplace_back(MelPicture::kBands);
    for (int band = 0; band < MelPicture::kBands; ++band) {
      double sum = 0;
      for (int k = 0; k <= kFrame / 2; ++k) {
        const float hertz = HertzOf(k, kFrame);
        const float rise = (hertz - edges[band]) / (edges[band + 1] - edges[band]);
        const float fall = (edges[band + 2] - hertz) / (edges[band + 2] - edges[band + 1]);
        // The weight is 1 at the band's middle edge and falls to 0 at its outer ones; beyond them
        // rise or fall is negative.
        sum += power[k] * std::max(0.0f, std::min(rise, fall));
      }
      frame[band] = Decibels(sum);
      loudest = std::max(loudest, frame[band]);
    }
  }
  for (std::vector<float>& frame : picture.Frames) {
    // The loudest cell becomes 0 and the others negative, so a clip's overall volume does not
    // affect comparisons.
    for (float& cell : frame) cell -= loudest;
  }
  return picture;
}

float Distance(const MelPicture& one, const MelPicture& other) {
  const auto cell = [](const MelPicture& picture, std::size_t frame, int band) {
    // A picture that has ended counts as floor, so a longer tail adds to the distance.
    return frame < picture.Frames.size() ? std::max(kFloorDb, picture.Frames[frame][band]) : kFloorDb;
  };
  double sum = 0;
  int counted = 0;
  for (std::size_t frame = 0; frame < std::max(one.Frames.size(), other.Frames.size()); ++frame) {
    for (int band = 0; band < MelPicture::kBands; ++band) {
      const float a = cell(one, frame, band);
      const float b = cell(other, frame, band);
      // Cells quiet in both would dilute the mean. Levels of -50 and -60 are skipped, while -10
      // and -60 count as 35 apart.
      if (std::max(a, b) <= kFloorDb) continue;
      sum += std::abs(a - b);
      ++counted;
    }
  }
  // Two silent clips have no cells to count, and lie 0 apart.
  return counted > 0 ? static_cast<float>(sum / counted) : 0;
}

std::vector<Apart> Pairs(const std::vector<MelPicture>& pictures) {
  std::vector<Apart> pairs;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Starting at i + 1 takes each pair once and none with itself: three pictures give 0-1, 0-2
    // and 1-2.
    for (std::size_t j = i + 1; j < pictures.size(); ++j) pairs.push_back({Distance(pictures[i], pictures[j]), i, j});
  }
  std::ranges::stable_sort(pairs, {}, &Apart::Distance);
  return pairs;
}

}  // namespace motti::measure
