/*
 * Describes each sound as a recipe: a name, and a function that builds a Wave from parts such as
 * knocks, creaks, noise and bells. Parts are laid over one another at a given loudness and start
 * time in seconds, and the overall level is set last. One-shots may ring out as long as they like,
 * while loops go through Clip::Loop and end with Wrap at the loop's length.
 */
#include "content/sounds/work.h"

#include "content/sounds/foley.h"

namespace motti::clips {

using namespace foley;

const Clip kAxeChop("AxeChop", [](Studio& studio) -> Wave {
  Wave chop = Knock(studio, 330, 0.022).Layer(studio.Crackle(0.12, 700).BandPass(2200).Decay(0.04), 0.5, 0.01);
  return chop.Drive(2).Echo(0.19, 0.15).Reverb(0.7, 0.3).Level(0.75);
});

const Clip kTreeFall("TreeFall", [](Studio& studio) -> Wave {
  Wave tree = Creak(studio, 1.2, {{0, 18}, {1.2, 85}}, 430).Level(0.5);
  // The creak quickens over 1.2 seconds, splintering joins at 0.4, the rush of air at 1.1, and
  // thud and breaking twigs land together at 1.8.
  tree.Layer(studio.Crackle(1.1, {{0, 20}, {1.1, 300}}).BandPass(1500, 2).Fade(0, 0.1), 0.8, 0.4);
  tree.Layer(Whoosh(studio, 1.2, 1800), 0.35, 1.1).Layer(Thud(studio, 60).Drive(3), 1, 1.8);
  return tree.Layer(studio.Crackle(0.8, 500).BandPass(1700).Decay(0.2), 0.7, 1.8).Reverb(0.9, 0.4).Level(0.8);
});

const Clip kHammering("Hammering", [](Studio& studio) -> Wave {
  Wave blows;
  for (int blow = 0; blow < 4; ++blow) {
    blows.Layer(Knock(studio, 260 + blow * 22, 0.025).Layer(Clank(studio, 1700 + blow * 150, 0.015), 0.6), 1,
                blow * 0.3);
  }
  return blows.Reverb(0.5, 0.3).Level(0.65);
});

const Clip kBuildingCollapse("BuildingCollapse", [](Studio& studio) -> Wave {
  Wave fall = studio.Noise(3).LowPass(260).Decay(0.7, 0.25).Level(0.8);
  fall.Layer(studio.Crackle(2, {{0, 400}, {2, 20}}).BandPass(1400, 1.5).Fade(0, 0.8), 0.8);
  for (int log = 0; log < 18; ++log) {
    // The eighteenth log has loudness 1 - 17 * 0.045 = 0.235 and starts between 1.53 and 1.73
    // seconds. With more than 23 logs the loudness would fall below zero.
    fall.Layer(Knock(studio, studio.Float(90, 300), 0.045), 1 - log * 0.045, log * 0.09 + studio.Float(0, 0.2));
  }
  return fall.Drive(1.5).Reverb(0.9, 0.4).Level(0.85);
});

const Clip kOilWellPump = Clip::Loop("OilWellPump", [](Studio& studio) -> Wave {
  // The engine runs 3.5 seconds for a loop of 3, which leaves half a second for blending the ends.
  // Blend and Wrap must name the same length.
  Wave pump = Engine(studio, 3.5, 6, {.Cylinders = {1, 0.5}, .ExhaustHertz = 120, .Rasp = 0.9}).Blend(3).Level(0.6);
  pump.Layer(Creak(studio, 0.9, {{0, 110}, {0.9, 190}}, 950), 0.3, 0.3).Layer(Clank(studio, 230, 0.09), 0.6, 1.35);
  return pump.Layer(Creak(studio, 0.8, {{0, 160}, {0.8, 90}}, 760), 0.25, 1.8).Wrap(3).Level(0.55);
});

const Clip kFactoryHum = Clip::Loop("FactoryHum", [](Studio& studio) -> Wave {
  Wave hall = Tone(4.5, 50, Harmonics(12, 1)).Level(0.3).Layer(studio.Noise(4.5).BandPass(420, 0.7), 0.3);
  hall.Layer(Rattle(studio, 4.5, 8, 900), 0.15).Cut(4.5).Blend(4);
  for (int blow = 0; blow < 4; ++blow) {
    hall.Layer(Clank(studio, blow % 2 == 0 ? 190 : 410, 0.1).Reverb(1, 0.8), 0.6, 0.3 + blow);
  }
  return hall.Wrap(4).Level(0.55);
});

const Clip kWindmillSails = Clip::Loop("WindmillSails", [](Studio& studio) -> Wave {
  Wave mill;
  for (int sail = 0; sail < 2; ++sail) {
    // The second sail's whoosh starts at 2 and lasts until 4.6, past the loop's end at 4, so the
    // mill needs the Wrap below.
    mill.Layer(Whoosh(studio, 2.6, 420), 0.6, sail * 2).Layer(Knock(studio, 130, 0.04), 0.4, sail * 2 + 1.7);
    mill.Layer(Creak(studio, 0.9, {{0, 30}, {0.9, 55 + sail * 20.0}}, 480), 0.6, sail * 2 + 0.6);
  }
  return mill.Wrap(4).Level(0.5);
});

const Clip kChurchBellLong("ChurchBellLong", [](Studio& studio) -> Wave {
  const Wave great = Bell(studio, 196, 1.2);
  const Wave small[] = {Bell(studio, 784, 0.35), Bell(studio, 659, 0.4), Bell(studio, 523, 0.45)};
  Wave peal;
  for (int stroke = 0; stroke < 4; ++stroke) peal.Add(great, stroke * 1.8);
  // Small bells run down in threes from 1.8 to 5.1 seconds, over the great bell's strokes at 0,
  // 1.8, 3.6 and 5.4.
  for (int stroke = 0; stroke < 12; ++stroke) peal.Add(small[stroke % 3], 1.8 + stroke * 0.3, 0.35);
  return peal.Trim().Level(0.85);
});

const Clip kChurchBellShort("ChurchBellShort", [](Studio& studio) -> Wave {
  const Wave bell = Bell(studio, 392, 0.75);
  return Wave(bell).Add(bell, 1.1, 0.85).Add(bell, 2.2).Trim().Level(0.8);
});

}  // namespace motti::clips
