/*
 * Reads scores written as text and plays them through instrument functions into waves. ReadWord
 * moves the sheet's running count of units forward, Read checks each bar against the first, and
 * the players turn units into seconds. Melody and Accompaniment each read the score afresh and
 * share nothing but the Strain, so their waves line up when both start together. Drums skips the
 * reader and takes one character a unit.
 */
#include "content/sounds/band.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/sounds/foley.h"

namespace motti::band {
namespace {

// Keys count semitones, with middle C at 60.
constexpr int kOctave = 12;
constexpr int kFifth = 7;
// Bass notes are folded into keys 40 to 51. C gives 40 + (0 + 120 - 40) % 12 = 48; the ten octaves
// added keep the remainder from going negative.
constexpr int kLowestBassKey = 40;
// Each note of a chord is folded into keys 55 to 66 by itself, so chords come out inverted: C
// major is 60, 64 and 55.
constexpr int kLowestChordKey = 55;

struct Note {
  int Key;
  int Start;  // in units
  int Units;
};

struct Chord {
  int Root;  // 0 is C
  bool Minor;
};

struct Sheet {
  std::vector<Note> Notes;
  std::vector<Chord> Chords;  // one a bar
  // Taken from the first bar, and the measure for all later ones.
  int UnitsPerBar = 0;
  // The clock while reading, where the next note starts; the length of the whole score once read.
  int Units = 0;
};

// Of a word that opens with a letter and perhaps a sharp or a flat.
int SemitoneOf(const std::string& word) {
  // A letter's place in the string is its semitone, with blanks for the black keys: C is 0, E 4, F
  // 5 and B 11.
  const int natural = static_cast<int>(std::string_view("C D EF G A B").find(word[0]));
  // A word of one letter is fine here, as a string's index at its own length yields a null
  // character. "Bb" gives 11 - 1 = 10.
  return natural + (word[1] == '#') - (word[1] == 'b');
}

void ReadWord(const std::string& word, Sheet& sheet) {
  const std::size_t colon = word.find(':');
  const std::string name = word.substr(0, colon);
  // "F#4:3" is three units long; with no colon, substr has kept the whole word and the length is
  // one.
  const int units = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
  if (name == "-") {
    sheet.Units += units;
  } else if (name.back() >= '0' && name.back() <= '9') {
    // The octave is a single digit. F#4 is 6 + 12 * (4 + 1) = key 66.
    sheet.Notes.push_back({SemitoneOf(name) + kOctave * (name.back() - '0' + 1), sheet.Units, units});
    sheet.Units += units;
  } else {
    // A chord takes no time, so it does not count towards the length of its bar.
    sheet.Chords.push_back({SemitoneOf(name), name.back() == 'm'});
  }
}

Sheet Read(std::string_view score) {
  Sheet sheet;
  std::istringstream bars{std::string(score)};
  for (std::string bar; std::getline(bars, bar, '|');) {
    const int start = sheet.Units;
    std::istringstream words(bar);
    for (std::string word; words >> word;) ReadWord(word, sheet);
    if (start == 0) sheet.UnitsPerBar = sheet.Units;
    // A score may end with "|", but a blank after that last one makes a bar of no units, and
    // throws.
    if (sheet.Units - start != sheet.UnitsPerBar) throw std::invalid_argument("this bar does not add up: " + bar);
  }
  return sheet;
}

float HertzOf(int key) { return 440 * std::exp2((key - 69) / 12.0f); }

// The note of that name within the octave above `lowest`.
float HertzAbove(int lowest, int semitone) { return HertzOf(lowest + (semitone + 10 * kOctave - lowest) % kOctave); }

// Lips slide up to the note, and the tone brightens as it swells.
Wave Blown(Studio& studio, float hertz, float seconds, float brightness) {
  // Short notes are held for at least 0.06 seconds, so that the slide of 0.035 fits in. Longer
  // ones end 0.005 seconds after their time, once the release of 0.03 is added.
  const float held = std::max(0.06f, seconds - 0.025f);
  const Curve pitch = Curve{{0, hertz * 0.965}, {0.035, hertz}}.Times(studio.Wander(held, 9, 0.997, 1.003));
  Wave note = Tone(held + 0.03, pitch, Harmonics(16, 0.75));
  note.LowPass({{0, hertz}, {0.04, hertz + brightness}, {held + 0.04, hertz + brightness * 0.6}}, 0.9);
  return note.Shape({{0, 0}, {0.02, 1}, {held, 0.75}, {held + 0.03, 0}});
}

Wave Snare(Studio& studio) {
  return studio.Noise(0.25).HighPass(1100).LowPass(7000).Decay(0.04).Layer(Ring(195, 0.025), 0.6);
}

}  // namespace

// Two reeds a little apart, which gives the shimmer.
Wave Accordion(Studio&, float hertz, float seconds) {
  const float held = seconds * 0.88 + 0.01;
  const std::vector<float> reed{1, 0.55, 0.7, 0.3, 0.42, 0.2, 0.24, 0.1, 0.12, 0.06};
  // The reeds lie 3.8 hertz apart, so their fundamentals beat nearly four times a second.
  return Tone(held, hertz - 1.6, reed).Add(Tone(held, hertz + 2.2, reed), 0.002, 0.7).Fade(0.018, 0.03);
}

Wave Brass(Studio& studio, float hertz, float seconds) { return Blown(studio, hertz, seconds, 2400); }

Wave Horn(Studio& studio, float hertz, float seconds) { return Blown(studio, hertz, seconds * 0.8, 450); }

Wave Kantele(Studio& studio, float hertz, float seconds) {
  const float ringing = seconds + 0.7;
  return studio.Pluck(ringing, hertz, 0.5).Add(studio.Pluck(ringing, hertz * 1.003, 0.3), 0, 0.5).Fade(0.001, 0.6);
}

Wave Balalaika(Studio& studio, float hertz, float seconds) {
  constexpr float kStroke = 0.085;
  // Below about 0.38 seconds a tremolo has too few strokes, so a single one is left to ring.
  if (seconds < 4.5 * kStroke) return Strum(studio, hertz, seconds + 0.1);
  Wave tremolo;
  // Only whole strokes are played: half a second holds five. Each lasts 1.3 strokes, and so
  // overlaps the next.
  for (int stroke = 0; (stroke + 1) * kStroke < seconds; ++stroke) {
    tremolo.Add(Strum(studio, hertz, kStroke * 1.3), stroke * kStroke, stroke % 2 == 0 ? 0.85 : 0.6);
  }
  return tremolo;
}

Wave Strum(Studio& studio, float hertz, float seconds) {
  return studio.Pluck(seconds, hertz, 0.85).Decay(0.3, 0.001).Fade(0, 0.04);
}

Wave StringBass(Studio& studio, float hertz, float seconds) {
  return studio.Pluck(seconds * 1.5, hertz, 0.15).LowPass(900).Decay(0.35, 0.004).Fade(0, 0.08);
}

// Reads the whole score on every call, and throws as the players do. The ringing of the last note
// is not counted.
float Strain::Length() const { return Read(Score).Units * 60 / UnitsPerMinute; }

Wave Melody(Studio& studio, const Strain& strain, Instrument instrument, int semitones_up) {
  const float unit = 60 / strain.UnitsPerMinute;
  Wave melody;
  for (const Note& note : Read(strain.Score).Notes) {
    // Notes that start on a beat are stressed and others drop to 82%, with a little chance in
    // both.
    const float stress = (note.Start % strain.UnitsPerBeat == 0 ? 1 : 0.82) * studio.Float(0.92, 1);
    const float at = note.Start * unit + studio.Float(0, 0.008);
    melody.Add(instrument(studio, HertzOf(note.Key + semitones_up), note.Units * unit), at, stress);
  }
  return melody.Level(1);
}

Wave Accompaniment(Studio& studio, const Strain& strain, Instrument bass, Instrument chords) {
  const Sheet sheet = Read(strain.Score);
  const int beats = sheet.UnitsPerBar / strain.UnitsPerBeat;
  const float beat_time = strain.UnitsPerBeat * 60 / strain.UnitsPerMinute;
  Wave low;
  Wave high;
  // The last bar ends a beat early, to take breath.
  for (int beat = 0; beat < std::ssize(sheet.Chords) * beats - 1; ++beat) {
    // Chords are matched to bars by count, so every bar needs exactly one chord, even if it
    // repeats the last.
    const Chord& chord = sheet.Chords[beat / beats];
    const int in_bar = beat % beats;
    // Four beats go bass, chord, bass, chord; three go bass, chord, chord.
    if (in_bar == 0 || (beats > 3 && in_bar == beats - 2)) {
      const bool closing = beat / beats + 1 == std::ssize(sheet.Chords);
      // The second bass note of a bar is the fifth, except in the last bar, which stays on the
      // root to close.
      const int semitone = chord.Root + (in_bar == 0 || closing ? 0 : kFifth);
      low.Add(bass(studio, HertzAbove(kLowestBassKey, semitone), beat_time), beat * beat_time);
      continue;
    }
    for (const int interval : {0, chord.Minor ? 3 : 4, kFifth}) {
      const float hertz = HertzAbove(kLowestChordKey, chord.Root + interval);
      // The higher notes come later, by 8 and 14 milliseconds in a major chord, as if strummed.
      high.Add(chords(studio, hertz, beat_time * 0.7), beat * beat_time + interval * 0.002);
    }
  }
  return low.Level(1).Layer(high, 0.75).Level(1);
}

Wave Drums(Studio& studio, std::string_view pattern, float units_per_minute, int times) {
  const float unit = 60 / units_per_minute;
  Wave drums;
  for (int i = 0; i < std::ssize(pattern) * times; ++i) {
    const char stroke = pattern[i % pattern.size()];
    if (stroke == '.') continue;
    drums.Layer(Snare(studio), stroke == 'B' || stroke == 'X' ? 1 : 0.45, i * unit);
    if (stroke == 'B') drums.Layer(foley::Thud(studio, 62).Layer(Ring(68, 0.1), 0.6), 1, i * unit);
    if (stroke != 'r') continue;
    // With the stroke already laid down, a roll makes three even strokes in its unit.
    for (const float bounce : {0.33f, 0.67f}) drums.Layer(Snare(studio), 0.35, (i + bounce) * unit);
  }
  return drums.Level(1);
}

}  // namespace motti::band
