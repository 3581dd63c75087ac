// Where a clip's recipe gets its raw sounds. A studio's chance is seeded by the clip's name, so that every build gives
// the same bytes, and no clip changes when another does.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/audio/wave.h"
#include "platform/core/random.h"

namespace motti {

// Words for the speech synthesiser.
struct Utterance {
  std::string_view Text;
  std::string_view Language;  // "fi", "ru"
  std::string_view Voice;     // one of eSpeak NG's variants
  int Pitch = 50;             // 0..99
  int WordsPerMinute = 175;
};

class Studio {
 public:
  using Narrator = std::function<Wave(const Utterance&)>;

  // Only the baker has a narrator. Without one, speech is a second of silence.
  explicit Studio(std::string_view clip_name, Narrator narrator = {});

  float Float(float low, float high) { return chance_.Float(low, high); }
  int Int(int low, int end) { return chance_.Int(low, end); }
  // A value that drifts at random between the two, turning that many times a second.
  Curve Wander(float seconds, float rate, float low, float high);

  Wave Noise(float seconds);
  // Single clicks at random times, mostly faint: embers, gravel, snow underfoot.
  Wave Crackle(float seconds, const Curve& per_second);
  // Puffs that rise at once and die away within their period, as strong as `pattern` says in turn, give or take
  // `unevenness`: the beat of an engine.
  Wave Pulses(float seconds, const Curve& per_second, const std::vector<float>& pattern, float unevenness);
  // A plucked string. Brightness is 0..1.
  Wave Pluck(float seconds, float hertz, float brightness);
  Wave Speak(const Utterance& utterance) const;

 private:
  Generator chance_;
  Narrator narrator_;
};

// A note with those strengths of its harmonics, the fundamental first.
Wave Tone(float seconds, const Curve& hertz, const std::vector<float>& harmonics = {1});
// That many harmonics, each weaker by its number to the power of `slope`: 1 is a saw's buzz and 2 is mellow.
std::vector<float> Harmonics(int count, float slope);
// One mode of a struck thing: a sine that falls to 37 % in every `decay`.
Wave Ring(float hertz, float decay);
// Swings between the two values that many times a second.
Curve Swing(float seconds, float rate, float low, float high);

}  // namespace motti
