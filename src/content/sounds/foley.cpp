/*
 * Builds noises from filtered noise, tones, rings and crackle, varied by the studio's chance.
 * Shots and explosions share Muzzle, so a change there is heard in every gun and blast; Burst adds
 * echoes to it, and Gunshot is a burst of one. Smaller sounds serve as parts of larger ones, as
 * Clank does in Rattle and Thud in SnowCrunch and Splash. Most builders end at a peak of 1, so
 * that the weights their callers give compare directly.
 */
#include "content/sounds/foley.h"

#include <cmath>

namespace motti::foley {
namespace {

// One mode of a ringing thing, as multiples of its main one.
struct Mode {
  float Pitch;
  float Strength;
  float Decay;
};

// Hum, prime, minor third, fifth, octave and the clangour above.
constexpr Mode kBellModes[] = {{0.5, 0.5, 1.5},  {1, 0.8, 1},       {1.19, 0.7, 0.8},  {1.5, 0.25, 0.5}, {2, 1, 0.6},
                               {2.51, 0.3, 0.3}, {2.98, 0.5, 0.25}, {4.1, 0.35, 0.15}, {5.4, 0.2, 0.1}};
// The ratios are not whole numbers, which makes the ring sound like metal rather than a musical
// note.
constexpr Mode kPlateModes[] = {{1, 1, 1}, {1.47, 0.8, 0.8}, {2.09, 0.7, 0.6}, {2.76, 0.5, 0.5}, {3.91, 0.4, 0.3}};

Wave Tick(Studio& studio, float hertz, float decay) {
  // Seven decay times of noise leave the tick room to die away before its end.
  return studio.Noise(decay * 7).BandPass(hertz, 0.6).Decay(decay);
}

// The snap: a step of pressure and its rebound in bright noise, dense for a millisecond and over in two.
Wave Snap(Studio& studio, float hertz) {
  Wave snap = studio.Noise(0.003).HighPass(hertz, 0.9).Shape({{0, 1}, {0.0012, 0.8}, {0.0022, 0.15}, {0.003, 0}});
  std::vector<float> wave(Wave::CountFor(0.0012f));
  // Falls in a straight line from 1 to nearly -1: four samples would be 1, 0.5, 0 and -0.5.
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 1 - 2.0f * i / wave.size();
  return snap.Level(1).Layer(Wave(std::move(wave)).HighPass(hertz / 3), 0.7).Drive(3);
}

// The shot as it is heard in the open, before any echo.
Wave Muzzle(Studio& studio, const Report& report) {
  const float time = report.BodyTime;
  const float thump = report.ThumpHertz * studio.Float(0.95, 1.05);
  // The blast dulls as it dies, on a scale set by BodyTime. A body of 953 hertz opens at 3812, is
  // down to about 1239 after 0.7 of that time, and ends near 476.
  const Curve colour{{0, report.BodyHertz * 4}, {time * 0.7, report.BodyHertz * 1.3}, {time * 4, report.BodyHertz / 2}};
  Wave blast;
  blast.Layer(studio.Noise(time * 7).LowPass(colour).Decay(time, 0.001), 1);
  blast.Layer(Tone(time * 8, {{0, thump * 2}, {time / 2, thump}, {time * 6, thump * 0.6}}).Decay(time * 1.2, 0.002),
              report.Boom);
  // The blast is rough, but the snap before it is left clean, or it would smear into a block.
  blast.Drive(1.8);
  // Every clip fades in over its first third of a millisecond, which would blunt a snap that began at once.
  constexpr float kLead = 0.0004f;
  // The blast follows 0.6 milliseconds behind the snap, which is thus heard first and by itself.
  return Wave().Layer(Snap(studio, report.CrackHertz), report.Crack, kLead).Layer(blast, 1, kLead + 0.0006f).Level(1);
}

// What rolls back from the forest's edge, duller the longer it has travelled.
Wave Tail(Studio& studio, float time, float hertz) {
  const float seconds = time * 5;
  return studio.Noise(seconds)
      .LowPass({{0, hertz * 1.6}, {time, hertz * 0.7}, {seconds, hertz * 0.25}})
      .HighPass(45)
      .Shape(studio.Wander(seconds, 11, 0.45, 1))
      .Decay(time, 0.04)
      .Fade(0, time);
}

}  // namespace

// With a single round the rate is never used, so the 1 passed for it has no effect.
Wave Gunshot(Studio& studio, const Report& report) { return Burst(studio, report, 1, 1); }

Wave Burst(Studio& studio, const Report& report, int rounds, float rounds_per_minute) {
  Wave burst;
  for (int round = 0; round < rounds; ++round) {
    // The first round falls exactly at zero. Later ones lag by up to 6% of the gap: at 600 a
    // minute, the round with index 3 lands between 0.3 and 0.306 seconds.
    const float at = (round + studio.Float(0, 0.06)) * (round > 0 ? 60 / rounds_per_minute : 0);
    burst.Layer(Muzzle(studio, report), round > 0 ? studio.Float(0.8, 1) : 1, at);
    // Echoes of separate rounds overlap, and unrelated noises add up by power, so dividing by the
    // root keeps their sum about as loud: with four rounds each echo is halved.
    burst.Layer(Tail(studio, report.TailTime, report.BodyHertz), report.Echo / std::sqrt(rounds), at + 0.03);
  }
  if (report.Roll > 0) {
    const float seconds = report.TailTime * 4;
    // One roll serves the whole burst, however many rounds it has.
    burst.Layer(Rolling(studio, seconds, report.ThumpHertz * 3), 0.7 * report.Roll, report.TailTime * 0.15);
  }
  return burst.Echo(report.TailTime * 0.6, 0.1).HighPass(28).Level(1);
}

Wave Rolling(Studio& studio, float seconds, float hertz) {
  Wave roll = studio.Noise(seconds).LowPass({{0, hertz * 2}, {seconds, hertz * 0.6}}, 0.9).HighPass(25);
  // A slow wander makes the roll surge and a quicker, shallower one roughens it; the two multiply.
  roll.Shape(studio.Wander(seconds, 2.5, 0.15, 1)).Shape(studio.Wander(seconds, 9, 0.6, 1));
  return roll.Decay(seconds / 3.5, seconds * 0.12).Fade(0, seconds * 0.3).Level(1);
}

Wave Explosion(Studio& studio, const Blast& blast) {
  const float size = blast.Size;
  // Bigger blasts are deeper: size 1 has a body of 520 hertz, and size 4 one of 260.
  const float hertz = 520 / std::sqrt(size);
  const float falling = 1.2 + 1.5 * size;
  // These are all the fields that Muzzle reads. Tail and roll are layered below instead of going
  // through Burst, as they grow with the size. The suffix in 0.2f matters: a double would not
  // narrow to float inside the braces.
  Wave burst = Muzzle(studio, {.Crack = blast.Crack,
                               .CrackHertz = 1800,
                               .BodyHertz = hertz,
                               .BodyTime = 0.2f * size,
                               .ThumpHertz = hertz / 9,
                               .Boom = blast.Boom});
  burst.Layer(Tail(studio, 0.25 + 0.55 * size, hertz * 0.7), 0.45, 0.03);
  if (blast.Roll > 0) burst.Layer(Rolling(studio, 1 + 2.5 * size, hertz / 3), 0.4 * blast.Roll, 0.1);
  burst.Layer(studio.Crackle(0.6, {{0, 900}, {0.6, 60}}).LowPass(2200).Decay(0.2), 0.5);
  // Clods come down afterwards.
  Wave earth = studio.Crackle(falling, {{0, 260}, {falling, 10}}).BandPass(1300, 0.8).Fade(0.4, falling * 0.7);
  return burst.Layer(earth, blast.Earth, 0.35).HighPass(26).Level(1);
}

Wave Clank(Studio& studio, float hertz, float decay) {
  Wave clank;
  for (const Mode& mode : kPlateModes) {
    // Each mode is detuned by up to 4% on its own, so no two clanks have quite the same ring.
    clank.Add(Ring(hertz * mode.Pitch * studio.Float(0.96, 1.04), decay * mode.Decay), 0, mode.Strength);
  }
  return clank.Level(0.7).Layer(Tick(studio, hertz * 2, 0.004 + decay / 10), 0.9).Level(1);
}

Wave Knock(Studio& studio, float hertz, float decay) {
  Wave knock = Ring(hertz, decay);
  // The overtone avoids the octave, at 2.1 to 2.5 times the pitch, which keeps the knock from
  // sounding like a note.
  knock.Add(Ring(hertz * studio.Float(2.1, 2.5), decay / 2), 0, 0.6);
  return knock.Layer(Tick(studio, hertz * 3, decay / 2), 1.2).Level(1);
}

Wave Thud(Studio& studio, float hertz) {
  // The pitch drops from 1.8 times its value within 0.04 seconds, which is heard as a blow.
  Wave thud = Tone(0.25, {{0, hertz * 1.8}, {0.04, hertz}}).Decay(0.035, 0.002);
  return thud.Layer(studio.Noise(0.25).LowPass(hertz * 6).Decay(0.03, 0.002), 1).Level(1);
}

Wave Bell(Studio& studio, float hertz, float decay) {
  Wave bell;
  for (const Mode& mode : kBellModes) {
    // No bell is quite round, so every mode is a pair that beats slowly.
    bell.Add(Ring(hertz * mode.Pitch, decay * mode.Decay), 0, mode.Strength);
    // The second ring is offset in hertz and not by a ratio, so even high modes beat just 0.8 to
    // 2.5 times a second.
    bell.Add(Ring(hertz * mode.Pitch + studio.Float(0.8, 2.5), decay * mode.Decay), 0, mode.Strength * 0.4);
  }
  return bell.Level(1).Layer(Tick(studio, hertz * 5, 0.008), 0.4).Level(1);
}

Wave Rattle(Studio& studio, float seconds, const Curve& per_second, float hertz) {
  Wave rattle;
  // The gap follows the rate at the current moment: at 10 a second it is 0.08 to 0.12 seconds. The
  // rate divides, so it must stay above zero.
  for (float at = 0; at < seconds; at += studio.Float(0.8, 1.2) / per_second.At(at)) {
    rattle.Layer(Clank(studio, hertz * studio.Float(0.8, 1.25), 0.014), studio.Float(0.35, 1), at);
  }
  return rattle.Level(1);
}

Wave Scrape(Studio& studio, float seconds, const Curve& hertz) {
  Wave scrape = studio.Noise(seconds).BandPass(hertz, 3).Shape(studio.Wander(seconds, 90, 0.3, 1));
  return scrape.Fade(seconds / 4, seconds / 4).Level(1);
}

Wave Creak(Studio& studio, float seconds, const Curve& slips_per_second, float hertz) {
  // Each slip is a pulse, and the two narrow boosts, here and at 2.3 times the pitch, give the
  // wood its voice.
  Wave creak = studio.Pulses(seconds, slips_per_second, {1}, 0.5).HighPass(hertz).Boost(hertz, 12, 6);
  return creak.Boost(hertz * 2.3, 10, 6).Fade(seconds / 4, seconds / 3).Level(1);
}

Wave Whoosh(Studio& studio, float seconds, float hertz) {
  // Loudness and pitch peak at the same moment, 45% of the way through, as something passes by.
  const Curve swell{{0, 0}, {seconds * 0.25, 0.25}, {seconds * 0.45, 1}, {seconds * 0.7, 0.25}, {seconds, 0}};
  const Curve colour{{0, hertz / 2}, {seconds * 0.45, hertz}, {seconds, hertz / 3}};
  return studio.Noise(seconds).BandPass(colour, 2.5).Shape(swell).Level(1);
}

Wave SnowCrunch(Studio& studio, float seconds) {
  Wave crunch = studio.Crackle(seconds, {{0, 2600}, {seconds, 500}}).BandPass(studio.Float(1100, 1700), 0.8);
  // Two peaks, at 12% and 55%, make a single step crunch twice.
  crunch.Shape({{0, 0}, {seconds * 0.12, 1}, {seconds * 0.35, 0.5}, {seconds * 0.55, 0.8}, {seconds, 0}});
  return crunch.Level(1).Layer(Thud(studio, studio.Float(75, 95)), 0.4).Drive(1.2);
}

Wave Splash(Studio& studio, float seconds) {
  Wave splash = studio.Noise(seconds).BandPass({{0, 700}, {seconds / 6, 2400}, {seconds, 1500}}, 0.6);
  splash.Shape(studio.Wander(seconds, 35, 0.4, 1)).Decay(seconds / 4.5, 0.02).Level(1).Layer(Thud(studio, 85), 0.7);
  for (int bubble = 0; bubble < seconds * 30; ++bubble) {
    const float hertz = studio.Float(350, 1500);
    // One number sets both place and loudness, so later bubbles are fainter: a share of 0.5 falls
    // halfway through at a strength of 0.1.
    const float share = studio.Float(0.08, 0.9);
    splash.Add(Tone(0.07, {{0, hertz}, {0.07, hertz * 1.7}}).Decay(0.014, 0.002), share * seconds, 0.2 * (1 - share));
  }
  return splash.Level(1);
}

Wave Fire(Studio& studio, float seconds) {
  Wave fire;
  fire.Layer(studio.Noise(seconds).LowPass(320).HighPass(50).Shape(studio.Wander(seconds, 7, 0.4, 1)), 0.45);
  fire.Layer(studio.Noise(seconds).HighPass(2500).Shape(studio.Wander(seconds, 14, 0.1, 1)), 0.05);
  fire.Layer(studio.Crackle(seconds, 70).BandPass(2600, 1.2), 1);
  // The peak is not levelled here, unlike in most of the other builders, so the caller has to set
  // it.
  return fire.Layer(studio.Crackle(seconds, 12).BandPass(900, 4), 0.7).Drive(1.5);
}

Wave Engine(Studio& studio, float seconds, const Curve& firings_per_second, const Motor& motor) {
  const float hunting = motor.Hunting;
  // The speed drifts slowly by the full hunting and flutters by a quarter of it: 0.04 means 4% and
  // 1%.
  const Curve speed = studio.Wander(seconds, 0.6, 1 - hunting, 1 + hunting)
                          .Times(studio.Wander(seconds, 7, 1 - hunting / 4, 1 + hunting / 4));
  // All three layers take their beat from this one wave, which keeps rasp and valves in step with
  // the exhaust. Filters change a wave in place, so the exhaust works on a copy.
  const Wave firings = studio.Pulses(seconds, firings_per_second.Times(speed), motor.Cylinders, 0.16);
  const float hertz = motor.ExhaustHertz;
  Wave engine;
  engine.Layer(Wave(firings).HighPass(hertz * 0.5).Boost(hertz, 3, 1.5).Boost(hertz * 2.7, 4, 2).LowPass(hertz * 9), 1);
  engine.Layer(studio.Noise(seconds).BandPass(hertz * 5, 0.7).Modulate(firings), motor.Rasp);
  // Modulating twice squares the pulses, which narrows them to ticks.
  engine.Layer(studio.Noise(seconds).BandPass(3200, 2).Modulate(firings).Modulate(firings), 0.12);  // the valves
  // A phone plays nothing below a few hundred hertz, so the growl above has to carry it.
  engine.Drive(2.4).Boost(motor.BodyHertz, 0.7, 1.6).HighPass(30);
  // Loudness sags by up to five times the hunting: 0.04 lets it fall to 0.8, and 0.2 would let it
  // reach silence.
  return engine.Shape(studio.Wander(seconds, 0.8, 1 - hunting * 5, 1)).Level(1);
}

Wave Cry(Studio& studio, float seconds, const Curve& hertz, Vowel from, Vowel to, float hoarseness) {
  // Hoarseness shakes the pitch, roughens the loudness and adds breath. At 0.6 the pitch strays by
  // 3%, the loudness dips to 0.52 and the breath comes in at 0.34.
  const Curve pitch = hertz.Times(studio.Wander(seconds, 45, 1 - 0.05 * hoarseness, 1 + 0.05 * hoarseness));
  Wave throat = Tone(seconds, pitch, Harmonics(30, 0.8)).Shape(studio.Wander(seconds, 110, 1 - hoarseness * 0.8, 1));
  throat.Level(1).Add(studio.Noise(seconds), 0, 0.1 + 0.4 * hoarseness);
  // The two lowest bands make the vowel, and glide from one to the other after the first 30% of
  // the cry.
  Wave cry = Wave(throat).BandPass({{seconds * 0.3, from.Low}, {seconds, to.Low}}, 5);
  cry.Add(Wave(throat).BandPass({{seconds * 0.3, from.High}, {seconds, to.High}}, 7), 0, 0.9);
  // The upper two bands stay put whatever the vowel. The last filters the throat itself, so it has
  // to come after the copies are taken.
  cry.Add(Wave(throat).BandPass(2650, 9), 0, 0.6).Add(throat.BandPass(3500, 9), 0, 0.3);
  cry.Drive(1 + 2 * hoarseness).HighPass(60).LowPass(4500);
  return cry.Shape({{0, 0}, {0.03, 1}, {seconds * 0.55, 0.8}, {seconds * 0.85, 0.3}, {seconds, 0}}).Level(1);
}

}  // namespace motti::foley
