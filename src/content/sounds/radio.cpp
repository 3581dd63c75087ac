/*
 * Bakes the field radio's sounds: three short signals that share OnAir, which gives them the same
 * horn and the same hiss, and a loop of static that does its own filtering to the same band.
 */
#include "content/sounds/radio.h"

#include "platform/audio/studio.h"

namespace motti::clips {
namespace {

// Through a small horn, with the hiss of the band behind it.
Wave OnAir(Studio& studio, Wave signal) {
  // The signal is brought to full level first, so that the hiss at 0.25 lies equally far behind it
  // however loud it came in.
  signal.Level(1).Add(studio.Noise(signal.Length()), 0, 0.25);
  return signal.Drive(2).HighPass(380).LowPass(3000, 1.5).Fade(0.01, 0.06).Level(0.4);
}

}  // namespace

const Clip kRadioNoise = Clip::Loop("RadioNoise", [](Studio& studio) -> Wave {
  Wave band = studio.Noise(6.5).Shape(studio.Wander(6.5, 3, 0.5, 1)).Layer(studio.Crackle(6.5, 40), 5);
  band.Layer(Tone(6.5, studio.Wander(6.5, 0.7, 900, 1700)), 0.06);
  // A distant station taps out its call.
  float at = 1;
  // A number is a mark's length in units of 0.07 s, and a 0 parts two letters. A 3 sounds for 0.21
  // s and moves on by 0.28. A 0 moves on by two units, which with the gap already left makes 0.21
  // s of silence.
  for (const int units : {3, 3, 0, 3, 3, 3, 0, 3, 0, 3, 0, 1, 1}) {
    band.Add(Tone(units * 0.07, 760).Fade(0.005, 0.005), at, 0.35);
    at += (units + 1) * 0.07 + (units == 0 ? 0.07 : 0);
  }
  return band.HighPass(380).LowPass(3000, 1.5).Blend(6).Drive(1.5).Level(0.4);
});

const Clip kRadioFeedback("RadioFeedback", [](Studio& studio) {
  return OnAir(studio, Tone(1.1, {{0, 2300}, {0.35, 620}, {0.6, 1500}, {0.8, 1150}, {1.1, 1250}}));
});

const Clip kRadioFeedbackShort("RadioFeedbackShort", [](Studio& studio) {
  return OnAir(studio, Tone(0.3, {{0, 800}, {0.12, 1900}, {0.3, 1400}}));
});

const Clip kRadioBuzzer("RadioBuzzer", [](Studio& studio) {
  return OnAir(studio, Tone(0.8, {{0, 140}, {0.06, 160}}, Harmonics(20, 0.6)).HighPass(380).Drive(4));
});

}  // namespace motti::clips
