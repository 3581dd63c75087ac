// Instruments, and the scores they play from. A score is bars between "|". A bar may open with a chord ("Am", "Bb"),
// and holds notes ("F#4") and rests ("-"), each one unit long unless it says otherwise ("F#4:3").
#pragma once

#include <string_view>

#include "platform/audio/studio.h"

namespace motti::band {

using Instrument = Wave (*)(Studio& studio, float hertz, float seconds);

Wave Accordion(Studio& studio, float hertz, float seconds);
Wave Brass(Studio& studio, float hertz, float seconds);
Wave Horn(Studio& studio, float hertz, float seconds);
// Rings on after its note.
Wave Kantele(Studio& studio, float hertz, float seconds);
// Plays a long note as a tremolo.
Wave Balalaika(Studio& studio, float hertz, float seconds);
Wave Strum(Studio& studio, float hertz, float seconds);
Wave StringBass(Studio& studio, float hertz, float seconds);

struct Strain {
  float UnitsPerMinute;
  int UnitsPerBeat;
  std::string_view Score;

  float Length() const;
};

// Each comes at a peak of 1, and throws if the score's bars differ in length.
Wave Melody(Studio& studio, const Strain& strain, Instrument instrument, int semitones_up = 0);
// Bass notes on the strong beats, and chords on the others.
Wave Accompaniment(Studio& studio, const Strain& strain, Instrument bass, Instrument chords);
// One letter a unit: "B" both drums, "X" and "x" a hard and a soft snare stroke, "r" a roll, "." a rest.
Wave Drums(Studio& studio, std::string_view pattern, float units_per_minute, int times);

}  // namespace motti::band
