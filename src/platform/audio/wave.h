// A sound in the making, and what can be done to it. The operations work in place and chain:
//   studio.Noise(2).LowPass({{0, 4000}, {0.3, 200}}).Decay(0.4).Level(0.9)
// Times are in seconds, frequencies in hertz, and full scale is 1.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/audio/clip.h"

namespace motti {

// A value that changes with time: straight lines between points, level before the first and after the last.
class Curve {
 public:
  struct Point {
    double Time;
    double Value;
  };

  Curve(double steady);
  Curve(std::initializer_list<Point> points);
  explicit Curve(std::vector<Point> points);
  Curve(const Curve&);
  ~Curve();

  float At(double time) const;
  // Its value at each of that many samples.
  std::vector<float> Sampled(int count) const;
  // The product of the two, with the points of both.
  Curve Times(const Curve& other) const;

 private:
  std::vector<Point> points_;
};

class Wave {
 public:
  // Silence.
  explicit Wave(float seconds = 0);
  explicit Wave(std::vector<float> values);
  Wave(const Wave&);
  Wave(Wave&&) noexcept;
  Wave& operator=(Wave other);
  ~Wave();

  static int CountFor(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
  int Count() const { return static_cast<int>(values_.size()); }
  float Length() const { return static_cast<float>(Count()) / kSampleRate; }
  Samples Quantised() const;

  // Mixes the other in from that time on, and grows to hold it.
  Wave& Add(const Wave& other, float at = 0, float gain = 1);
  // The same, with the other brought to that peak first: the way to balance layers.
  Wave& Layer(const Wave& other, float peak, float at = 0);

  // Loudness.
  Wave& Shape(const Curve& gain);
  // Multiplies by the other, which is silent after its end.
  Wave& Modulate(const Wave& by);
  // Rises for `attack`, then falls to 37 % in every `time`.
  Wave& Decay(float time, float attack = 0);
  Wave& Fade(float in, float out);
  // Scales it to that peak.
  Wave& Level(float peak);
  // Rounds the peaks off, which makes it denser and rougher: 1 is gentle and 8 is harsh. The peak becomes 1.
  Wave& Drive(float amount);

  // Colour. A higher sharpness rings more; a band's width is its frequency over its sharpness.
  Wave& LowPass(const Curve& hertz, float sharpness = 0.7f);
  Wave& HighPass(const Curve& hertz, float sharpness = 0.7f);
  Wave& BandPass(const Curve& hertz, float sharpness = 1);
  // Adds that band to itself, `gain` times.
  Wave& Boost(float hertz, float sharpness, float gain);

  // Space. Both lengthen it.
  Wave& Echo(float delay, float gain);
  // `time` is how long the room takes to fall silent.
  Wave& Reverb(float time, float wet);

  // Time. A faster wave is also higher.
  Wave& Speed(float factor);
  // Raises the pitch of a voice by that factor, and keeps its length and its vowels.
  Wave& Raise(float factor);
  Wave& Cut(float seconds);
  // Drops the silence at both ends.
  Wave& Trim();
  // Makes a loop of that length from a longer, steady wave, by fading what follows it over its beginning.
  Wave& Blend(float seconds);
  // Makes a loop of that length from separate beats, by adding what rings on to its beginning.
  Wave& Wrap(float seconds);

 private:
  enum class Band { kLow, kMiddle, kHigh };
  Wave& Filter(Band band, const Curve& hertz, float sharpness);
  float Peak() const;

  std::vector<float> values_;
};

}  // namespace motti
