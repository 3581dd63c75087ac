/*
 * Renders music from tunes written as text. Melody and Accompaniment turn a Strain into sound, a
 * Performance sets the strains end to end in one hall, and Solo does all this for a lone musician.
 * The two themes score their strains for several instruments first and then play the finished
 * waves in order, some of them more than once. The drum march needs no strain and is folded into a
 * loop.
 */
#include "content/sounds/tunes.h"

#include "content/sounds/band.h"

namespace motti::clips {
namespace {

using namespace band;

// A bar opens with its chord. The notes follow, each with its length in units after the colon, or
// 1 where none is given; the first number is the units in a minute. The first bar has 2 + 2 + 1 +
// 1 + 2 = 8 units, and the four bars take 32 * 60 / 150 = 12.8 s.
constexpr Strain kPolkaPrelude{
    150, 2, "Am A4:2 E5:2 C5 B4 A4:2 | Dm D5:2 F5:2 A5:3 F5 | Am E5:3 D5 C5:2 A4:2 | E B4:2 G#4:2 E4:4"};
constexpr Strain kPolka{464, 2,
                        "Am A4:2 C5 E5 A5:2 E5:2 | Am F5 E5 D#5 E5 C5:2 A4:2 | Dm D5:2 F5 A5 G5 F5 E5 D5 |"
                        "Am E5:3 C5 A4:4 | E B4:2 G#4 B4 E5:2 D5:2 | Am C5 B4 A4 C5 E5:2 A5:2 |"
                        "E G#5 F5 E5 D5 C5:2 B4:2 | Am A4:2 E5:2 A4:2 -:2"};
// This must keep the polka's 64 units and its pace, 8.28 s in all, because kFinnishTheme moves on
// by kPolka.Length() after either strain.
constexpr Strain kPolkaTrio{464, 2,
                            "G G4:2 B4 D5 F5:3 D5 | C E5:2 G5:2 C5:4 | G D5 E5 F5 D5 B4:2 G5:2 |"
                            "C E5 F5 G5 E5 C5:4 | Dm F5:2 A5:2 D5:2 E5 F5 | Am E5:2 A5:2 C5:2 D5 E5 |"
                            "E D5 C5 B4 A4 G#4:2 B4:2 | Am A4:4 A5:2 -:2"};

// Eight bars of 16 units last 128 * 60 / 448 = 17.1 s. The dash in the last bar is a rest, and
// counts towards the length like a note.
constexpr Strain kMarch{448, 4,
                        "Dm D4:4 A4:3 A4 A4:4 G4:2 F4:2 | Gm G4:4 Bb4:3 Bb4 D5:8 | C C5:4 G4:3 A4 Bb4:4 C5:2 Bb4:2 |"
                        "F A4:6 G4:2 F4:8 | Gm Bb4:4 D5:3 C5 Bb4:4 G4:4 | Dm A4:4 D5:3 A4 F4:4 D4:4 |"
                        "A E4:4 G4:3 F4 E4:4 C#4:2 E4:2 | Dm D4:12 -:4"};
// As long as kMarch, to the unit: the theme lays the same drums under both and moves on by
// kMarch.Length() after either.
constexpr Strain kMarchChorus{448, 4,
                              "Bb F4:3 F4 Bb4:4 D5:6 C5:2 | F C5:4 A4:3 Bb4 C5:8 | Gm D5:3 D5 G5:4 F5:4 E5:2 D5:2 |"
                              "A E5:6 C#5:2 A4:8 | Dm F5:6 E5:2 D5:4 A4:4 | Gm Bb4:4 D5:3 E5 F5:4 E5:2 D5:2 |"
                              "A A4:4 C#5:3 D5 E5:4 A4:4 | Dm D5:12 -:4"};
// One character to a unit, so 16 of them fill a bar of the march.
constexpr std::string_view kMarchBeat = "B...x.xxB...x.rr";

// Strains played one after another.
class Performance {
 public:
  void Play(const Wave& playing, float seconds) {
    // The step is the length by the score and not that of the wave. A last note that rings on
    // sounds under the next strain, and the beat is kept.
    whole_.Add(playing, at_);
    at_ += seconds;
  }
  // The reverb goes over the whole performance, so it carries across the joins between strains.
  // Level comes last, so that the peak holds whatever the steps before it did.
  Wave InHall(float wet, float peak) { return whole_.HighPass(45).Reverb(1.5, wet).Drive(1).Trim().Level(peak); }

 private:
  Wave whole_;
  float at_ = 0;
};

// A lone musician plays his tune twice, the second time with more weight.
Clip::Recipe Solo(Instrument instrument, Strain strain) {
  // The strain and the instrument are captured by value, because the recipe runs after Solo has
  // returned and its parameters are gone.
  return [=](Studio& studio) {
    const Wave backing = Accompaniment(studio, strain, Strum, Strum);
    Wave tune = Melody(studio, strain, instrument).Add(backing, 0, 0.4);
    Performance solo;
    solo.Play(tune, strain.Length());
    // The first playing is already in the performance, so tune can be changed now without touching
    // it. The added melody lies 12 semitones, an octave, lower.
    solo.Play(tune.Layer(Melody(studio, strain, instrument, -12), 0.4), strain.Length());
    return solo.InHall(0.15, 0.65);
  };
}

}  // namespace

const Clip kFinnishTheme("FinnishTheme", [](Studio& studio) {
  const auto strain_by = [&](const Strain& strain, Instrument lead, Instrument chords) -> Wave {
    return Melody(studio, strain, lead).Layer(Accompaniment(studio, strain, StringBass, chords), 0.75);
  };
  // Sixteen units four times over make the 64 of a polka strain, so the brushes end with it.
  const Wave brushes = Drums(studio, "..x...x...x...xx", kPolka.UnitsPerMinute, 4).Level(0.16);
  const Wave polka = strain_by(kPolka, Accordion, Strum);
  const Wave trio = strain_by(kPolkaTrio, Accordion, Strum);
  // Layer and Add change the wave they are called on, so they work on a copy: the plain polka is
  // still to be played by itself.
  const Wave full_polka = Wave(polka).Layer(Melody(studio, kPolka, Accordion, -12), 0.45).Add(brushes);
  const Wave full_trio = Wave(trio).Layer(Melody(studio, kPolkaTrio, Kantele), 0.5).Add(brushes);
  const Wave quiet_polka = strain_by(kPolka, Kantele, Accordion).Level(1.2);

  Performance band;
  band.Play(strain_by(kPolkaPrelude, Kantele, Kantele).Level(1.1), kPolkaPrelude.Length());
  // Pointers, because a list of Wave would copy every one. With the prelude, the seven strains
  // come to about 71 s before the reverb dies away.
  for (const Wave* strain : {&polka, &full_polka, &trio, &full_trio, &quiet_polka, &full_trio, &full_polka}) {
    band.Play(*strain, kPolka.Length());
  }
  return band.InHall(0.3, 0.8);
});

const Clip kSovietTheme("SovietTheme", [](Studio& studio) {
  const float pace = kMarch.UnitsPerMinute;
  // Seven bars of the beat, then a closing bar of its own, which has to start at 7 * 16 * 60 / 448
  // = 15 s. Together they make the eight bars of a strain.
  const Wave drums =
      Drums(studio, kMarchBeat, pace, 7).Add(Drums(studio, "B...rrrrB.......", pace, 1), 7 * 16 * 60 / pace);
  const auto backing = [&](const Strain& strain) -> Wave {
    return Accompaniment(studio, strain, Horn, Horn).Level(0.7).Layer(drums, 0.5);
  };
  const auto full_band = [&](const Strain& strain) -> Wave {
    Wave all = backing(strain).Layer(Melody(studio, strain, Brass), 0.7);
    return all.Layer(Melody(studio, strain, Brass, -12), 0.45).Layer(Melody(studio, strain, Accordion), 0.25);
  };
  // Rendered once and played twice, so the two choruses are the same.
  const Wave chorus = full_band(kMarchChorus);

  Performance band;
  band.Play(Drums(studio, "B...x.xxB...rrrr", pace, 1).Level(0.7), 16 * 60 / pace);
  band.Play(backing(kMarch).Layer(Melody(studio, kMarch, Brass), 0.7), kMarch.Length());
  band.Play(chorus, kMarch.Length());
  // The backing steps down to 0.7 for the second verse, and the balalaika plays the tune an octave
  // up, clear of the horns.
  band.Play(backing(kMarch).Level(0.7).Layer(Melody(studio, kMarch, Balalaika, 12), 1), kMarch.Length());
  band.Play(chorus, kMarch.Length());
  return band.InHall(0.45, 0.8);
});

const Clip kDrumMarch = Clip::Loop("DrumMarch", [](Studio& studio) -> Wave {
  constexpr std::string_view kBeat = "B...X...B.xxX...B.xxX.xxB.rrX.rr";
  constexpr float kPace = 480;
  // The beat's 32 characters last 32 * 60 / 480 = 4 s. Wrap has to follow Reverb, so that the tail
  // of the last strokes goes round into the first; the other way about, the tail would make the
  // loop longer than its beat.
  return Drums(studio, kBeat, kPace, 1).Reverb(0.6, 0.3).Wrap(kBeat.size() * 60 / kPace).Level(0.7);
});

// Eight bars of 16 units take 13.7 s, and Solo plays them twice.
const Clip kSkiTrackJenkka(
    "SkiTrackJenkka",
    Solo(Kantele, {560, 4,
                   "Em E4:3 G4 B4:3 G4 E5:4 B4:4 | Am C5:3 B4 A4:3 C5 E5:8 | D D5:3 C5 A4:3 F#4 D4:4 A4:4 |"
                   "G B4:3 A4 G4:3 A4 B4:8 | Am C5:3 E5 C5:3 A4 E5:4 C5:4 | Em B4:3 E5 B4:3 G4 E4:4 G4:4 |"
                   "B F#4:3 A4 B4:3 A4 G4:4 F#4:4 | Em E4:4 B4:4 E4:4 -:4"}));

const Clip kLakeIceWaltz("LakeIceWaltz",
                         Solo(Kantele, {280, 2,
                                        "Dm A4:3 D5 F5:2 | Dm E5:2 D5:4 | Gm Bb4:3 D5 G5:2 | Dm F5:6 |"
                                        "Gm G5:2 F5 E5 D5:2 | Dm F5:2 A4:4 | A C#5:3 D5 E5:2 | Dm D5:6"}));

// In five beats and five notes, as the old runes are sung.
const Clip kSongOfThePines("SongOfThePines",
                           Solo(Kantele, {210, 2,
                                          "Gm G4 Bb4 D5 D5 C5 Bb4 D5:2 D5:2 | F C5 D5 C5 A4 Bb4 C5 A4:2 A4:2 |"
                                          "Gm D5 C5 Bb4 D5 G4 A4 Bb4:2 D5:2 | Gm C5 Bb4 A4 C5 Bb4 A4 G4:2 G4:2"}));

const Clip kSaunaPolka(
    "SaunaPolka",
    Solo(Kantele,
         {440, 2,
          "G D5 B4 G4 B4 D5:2 G5:2 | C E5 G5 E5 C5 G4:4 | D F#4 A4 D5 A4 F#5:2 E5 D5 | G B4:2 D5:2 G4:4 |"
          "Em G5 F#5 E5 B4 G4:2 B4:2 | Am C5 E5 A5 E5 C5:4 | D D5 E5 F#5 D5 C5:2 A4:2 | G G4:2 G5:2 G4:2 -:2"}));

const Clip kFeltBootDance(
    "FeltBootDance",
    Solo(Balalaika,
         {500, 2,
          "A E5:2 E5 F#5 E5:2 C#5:2 | D D5 F#5 A5 F#5 D5:4 | E B4:2 B4 C#5 D5:2 G#4:2 | A A4 C#5 E5 C#5 A4:4 |"
          "A A5:2 E5 E5 C#5:2 E5:2 | D F#5 E5 D5 F#5 A5:4 | E G#5 F#5 E5 D5 B4:2 E5:2 | A A4:2 A5:2 A4:2 -:2"}));

// Seven bars and not eight, 56 units in all. The last note fills its bar, so no rest parts the two
// playings.
const Clip kLetterHome("LetterHome",
                       Solo(Balalaika,
                            {190, 2,
                             "Em B4:4 E5:2 F#5 G5 | Am E5:3 C5 A4:4 | D D5:2 F#5:2 A5:3 F#5 | G G5:2 D5:2 B4:4 |"
                             "Am C5:3 E5 G5:2 F#5 E5 | B F#5:4 D#5:2 B4:2 | Em E5:8"}));

const Clip kLongRoadMarch(
    "LongRoadMarch",
    Solo(Balalaika, {460, 2,
                     "Gm G4:3 G4 D5:2 Bb4:2 | Cm C5:3 Eb5 G5:4 | F F5:3 Eb5 C5:2 A4:2 | Bb Bb4:2 C5:2 D5:4 |"
                     "Cm Eb5:3 D5 C5:2 G5:2 | Gm D5:3 C5 Bb4:2 G4:2 | D A4:2 D5:2 F#4:2 A4:2 | Gm G4:6 -:2"}));

// A waltz has six units to the bar, two for each beat; a bar that came to more or less would shift
// all that follow it.
const Clip kBirchWaltz("BirchWaltz",
                       Solo(Balalaika, {300, 2,
                                        "Am E5:4 A4 C5 | E B4:4 E5:2 | E D5:3 B4 G#4:2 | Am C5:2 A4:4 |"
                                        "Dm F5:4 A5 F5 | Am E5:3 A5 C5:2 | E D5:2 F5 E5 B4:2 | Am A4:6"}));

}  // namespace motti::clips
