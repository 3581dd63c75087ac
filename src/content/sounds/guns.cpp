/*
 * Builds the clips of heavy weapons, rounds in flight and blasts. A Report goes through Gunshot or
 * Burst and a Blast through Explosion; both come back at a peak of 1, so the gain of a Layer added
 * straight after is a share of that shot or blast. The closing Level sets the final peak, 0.97 for
 * gunshots and explosions, and has to come last because added layers shift the peak. Flights and
 * the flame jet are shaped from filtered noise instead, and the rockets layer a Report of their
 * own over it for the launch.
 */
#include "content/sounds/guns.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// The bigger the gun, the deeper its boom and the longer the thunder that rolls back from the far woods and hills.
constexpr Report kFieldGun{.Crack = 0.595,
                           .CrackHertz = 2400,
                           .BodyHertz = 186,
                           .BodyTime = 0.101,
                           .ThumpHertz = 52.2,
                           .TailTime = 0.808,
                           .Echo = 0.102,
                           .Roll = 1.5,
                           .Boom = 1.64};
// Echo is measured against the body, so 1.04 brings the woods back slightly louder than the roar
// itself.
constexpr Report kTankGun{.Crack = 0.779,
                          .CrackHertz = 2050,
                          .BodyHertz = 964,
                          .BodyTime = 0.0675,
                          .ThumpHertz = 86.4,
                          .TailTime = 0.602,
                          .Echo = 1.04,
                          .Roll = 0.272,
                          .Boom = 0.48};
// The boom peaks at four times the roar. As the finished shot is levelled by its peak, raising
// Boom further makes the roar and crack quieter rather than the gun louder.
constexpr Report kHowitzer{.Crack = 0.72,
                           .CrackHertz = 1670,
                           .BodyHertz = 144,
                           .BodyTime = 0.338,
                           .ThumpHertz = 23.8,
                           .TailTime = 1.65,
                           .Echo = 0.18,
                           .Roll = 1.6,
                           .Boom = 4};
// The longest tail here, 2.18 s, is still sounding when the clip's own echo comes in at 1.3 s.
constexpr Report kShipGun{.Crack = 0.67,
                          .CrackHertz = 1190,
                          .BodyHertz = 380,
                          .BodyTime = 0.22,
                          .ThumpHertz = 50,
                          .TailTime = 2.18,
                          .Echo = 0.926,
                          .Roll = 0.941,
                          .Boom = 1.95};
// Unlike the bigger guns above, its crack stands over its body, and the tail is short.
constexpr Report kAutocannon{.Crack = 1.2,
                             .CrackHertz = 1680,
                             .BodyHertz = 550,
                             .BodyTime = 0.105,
                             .ThumpHertz = 89.2,
                             .TailTime = 0.165,
                             .Echo = 0.09,
                             .Roll = 0.145,
                             .Boom = 0.8};
// Body at 214 Hz, thump at 216 and the tube's ring at 215 in kMortarFire nearly coincide and are
// heard as one hollow note; move them together.
constexpr Report kMortar{.Crack = 0.44,
                         .CrackHertz = 1160,
                         .BodyHertz = 214,
                         .BodyTime = 0.05,
                         .ThumpHertz = 216,
                         .TailTime = 0.768,
                         .Echo = 0.73,
                         .Roll = 1.59,
                         .Boom = 0.56};
// A rocket's motor lighting in its tube or rail.
constexpr Report kBackblast{.Crack = 0.384,
                            .CrackHertz = 1290,
                            .BodyHertz = 416,
                            .BodyTime = 0.0328,
                            .ThumpHertz = 192,
                            .TailTime = 0.598,
                            .Echo = 0.09,
                            .Roll = 0.0189,
                            .Boom = 0.502};
// A rocket stand's heavier motor.
constexpr Report kSalvoBackblast{.Crack = 0.56,
                                 .CrackHertz = 1600,
                                 .BodyHertz = 210,
                                 .BodyTime = 0.0306,
                                 .ThumpHertz = 101,
                                 .TailTime = 0.42,
                                 .Echo = 0.0931,
                                 .Roll = 0.0359,
                                 .Boom = 0.21};
// Serves both the single round and the burst. At 490 rounds a minute shots come 0.122 s apart, so
// the 0.023 s bodies stay separate while the 0.627 s tails run into each other.
constexpr Report kHeavyMachineGun{.Crack = 1.44,
                                  .CrackHertz = 1390,
                                  .BodyHertz = 235,
                                  .BodyTime = 0.0232,
                                  .ThumpHertz = 119,
                                  .TailTime = 0.627,
                                  .Echo = 0.864,
                                  .Roll = 0.0849,
                                  .Boom = 0.58};

// Almost no thunder, but debris nearly as loud as the body.
constexpr Blast kGrenade{.Size = 0.367, .Crack = 0.832, .Roll = 0.00736, .Earth = 0.96, .Boom = 0.48};
// The strongest roll of these blasts, 1.31, and a crack almost level with the body.
constexpr Blast kCharge{.Size = 0.439, .Crack = 0.96, .Roll = 1.31, .Earth = 0.987, .Boom = 0.368};
constexpr Blast kShell{.Size = 0.543, .Crack = 0.6, .Roll = 0.126, .Earth = 0.0115, .Boom = 0.727};
// Earth above 1 makes the falling clods louder than the blast itself, while the lowest crack of
// the six keeps the onset dull.
constexpr Blast kMine{.Size = 2.34, .Crack = 0.389, .Roll = 0.457, .Earth = 1.55, .Boom = 0.62};
// With the boom at nearly five times the roar, levelling leaves the roar at about a fifth of the
// peak.
constexpr Blast kHeavyShell{.Size = 2.49, .Crack = 0.6, .Roll = 0.593, .Earth = 0.0133, .Boom = 4.96};
// No earth falls here; kWaterExplosion layers a splash in its place.
constexpr Blast kUnderWater{.Size = 1.7, .Crack = 0.44, .Roll = 0.608, .Earth = 0, .Boom = 4};

// A falling note, part whistle and part rushing air.
Wave Descent(Studio& studio, float seconds, float from, float to, float rush) {
  // The middle point lies above the straight line, so the pitch falls slowly and then plunges.
  // From 1500 to 480 Hz over 1.9 s it is still at 1143 Hz after 1.14 s, where a straight line
  // would give 888.
  const Curve fall = Curve{{0, from}, {seconds * 0.6, (from * 1.3 + to * 0.7) / 2}, {seconds, to}};
  // The slight wander, under one percent either way, keeps the tone from sounding like a
  // machine's. The higher the rush, the weaker the tone: 0.7 leaves it at 0.3.
  Wave descent = Tone(seconds, fall.Times(studio.Wander(seconds, 24, 0.992, 1.008)), {1, 0.12}).Level(1 - rush);
  // Both noises follow the same fall as the tone. The narrow band whistles at a fixed gain, and
  // only the broad one grows with rush.
  descent.Layer(studio.Noise(seconds).BandPass(fall, 9), 0.8).Layer(studio.Noise(seconds).BandPass(fall, 0.8), rush);
  // Swells as the round nears, is loudest at 88% of the time and then breaks off, leaving room for
  // the burst.
  return descent.Shape({{0, 0}, {seconds * 0.5, 0.35}, {seconds * 0.88, 1}, {seconds, 0}}).Level(0.6);
}

// Splinters of the casing, each whirring past and falling in pitch as it goes.
Wave Splinters(Studio& studio, int count, float seconds) {
  // Must last well over 0.18 s: the longest whirr takes 0.16 s and none starts before 0.02 s, or
  // the range of start times below turns upside down.
  Wave splinters(seconds);
  for (int splinter = 0; splinter < count; ++splinter) {
    const float hertz = studio.Float(1800, 4200);
    const float length = studio.Float(0.05, 0.16);
    Wave whirr = Tone(length, {{0, hertz}, {length, hertz * studio.Float(0.55, 0.75)}});
    // The hiss falls to 0.6 of the starting pitch whatever the tone does, so the two drift
    // slightly apart.
    whirr.Layer(studio.Noise(length).BandPass({{0, hertz}, {length, hertz * 0.6}}, 6), 0.8);
    whirr.Shape({{0, 0}, {length * 0.4, 1}, {length, 0}});
    // Subtracting the length lets each whirr end inside the wave.
    splinters.Layer(whirr, studio.Float(0.3, 1), studio.Float(0.02, seconds - length));
  }
  // Overlapping whirrs add up to a chance peak, so it is set to 1 for the caller's gain to mean
  // something.
  return splinters.Level(1);
}

}  // namespace

// The clank half a second later sits some 29 dB under the shot.
const Clip kCannonFire("CannonFire", [](Studio& studio) -> Wave {
  return Gunshot(studio, kFieldGun).Layer(Clank(studio, 330, 0.09), 0.036, 0.5).Level(0.97);
});

// The breech block and the empty case ring in the turret.
const Clip kTankGunFire("TankGunFire", [](Studio& studio) -> Wave {
  Wave shot = Gunshot(studio, kTankGun).Layer(Ring(180, 0.25), 0.08, 0.01);
  // Gains count against the shot's peak of 1, so the second clank comes to about 0.08.
  shot.Layer(Clank(studio, 420, 0.12), 0.115, 0.9).Layer(Clank(studio, 760, 0.05), 0.115 * 0.7f, 1.3);
  return shot.Level(0.97);
});

const Clip kHowitzerFire("HowitzerFire", [](Studio& studio) -> Wave { return Gunshot(studio, kHowitzer).Level(0.97); });

// Over open water nothing breaks the echo, which comes back twice from the far shore.
const Clip kShipGunFire("ShipGunFire",
                        [](Studio& studio) -> Wave { return Gunshot(studio, kShipGun).Echo(1.3, 0.4).Level(0.97); });

const Clip kAutocannonFire("AutocannonFire", [](Studio& studio) -> Wave {
  // The clank falls at 0.17 s, about one TailTime after the shot.
  return Gunshot(studio, kAutocannon).Layer(Clank(studio, 520, 0.08), 0.48, 0.17).Level(0.97);
});

const Clip kAutocannonReload("AutocannonReload", [](Studio& studio) -> Wave {
  // The first Level sets the rattle at 0.6 of the clank that follows it; the second sets the peak
  // of the whole.
  return Rattle(studio, 0.25, 18, 1100).Level(0.6).Layer(Clank(studio, 430, 0.06), 1, 0.32).Level(0.6);
});

const Clip kMortarFire("MortarFire", [](Studio& studio) -> Wave {
  // The tube rings hollow.
  Wave shot = Gunshot(studio, kMortar).Layer(Ring(215, 0.2), 0.59).Layer(Clank(studio, 640, 0.14), 0.12);
  return shot.Level(0.97);
});

const Clip kHeavyMachineGunShot("HeavyMachineGunShot",
                                [](Studio& studio) -> Wave { return Gunshot(studio, kHeavyMachineGun).Level(0.97); });

const Clip kHeavyMachineGunBurst("HeavyMachineGunBurst", [](Studio& studio) -> Wave {
  // Eight rounds at this rate start over 0.86 s; the belt's rattle covers about the first half.
  return Burst(studio, kHeavyMachineGun, 8, 490).Layer(Rattle(studio, 0.4, 9.3, 1400), 0.06, 0.05).Level(0.97);
});

const Clip kRocketFlight("RocketFlight", [](Studio& studio) -> Wave {
  const Curve howl{{0, 420}, {0.35, 1050}, {2.6, 520}};
  // Curves, noise and wander all span the same 2.6 s; change the length in every one of them.
  Wave rocket = studio.Noise(2.6).LowPass({{0, 6000}, {2.6, 700}}).Shape(studio.Wander(2.6, 60, 0.5, 1)).Level(0.8);
  rocket.Layer(studio.Noise(2.6).BandPass(howl, 14), 1.4).Decay(0.75, 0.05).Fade(0, 0.6);
  // The launch is added after the decay and fade, which would otherwise weaken it, but before
  // Drive, so that motor and launch are roughened together.
  return rocket.Layer(Gunshot(studio, kBackblast), 0.48).Drive(1.5).Level(0.85);
});

// A salvo rocket's motor roars deeper and longer than a hand-held one, and howls as it climbs away.
const Clip kSalvoRocketFlight("SalvoRocketFlight", [](Studio& studio) -> Wave {
  const Curve howl{{0, 260}, {0.5, 640}, {3.4, 300}};
  Wave rocket = studio.Noise(3.4).LowPass({{0, 3000}, {3.4, 420}}).Shape(studio.Wander(3.4, 40, 0.4, 1)).Level(0.8);
  // Noise and tone follow one howl curve, so they climb and sink as a single voice.
  rocket.Layer(studio.Noise(3.4).BandPass(howl, 10), 1).Layer(Tone(3.4, howl, Harmonics(6, 1.2)), 0.7);
  rocket.Decay(1.3, 0.12).Fade(0, 0.8);
  return rocket.Layer(Gunshot(studio, kSalvoBackblast), 0.366).Drive(1.8).Level(0.85);
});

// Mostly rushing air: the tone gets 0.3, the broad noise 0.7.
const Clip kShellIncoming("ShellIncoming", [](Studio& studio) { return Descent(studio, 1.9, 1500, 480, 0.7); });

// Mostly whistle: the tone gets 0.75, the broad noise 0.25.
const Clip kMortarWhistle("MortarWhistle", [](Studio& studio) { return Descent(studio, 2.6, 2500, 1100, 0.25); });

const Clip kFlameThrower("FlameThrower", [](Studio& studio) -> Wave {
  Wave jet = studio.Noise(3).LowPass({{0, 300}, {0.2, 1500}, {3, 500}}).Shape(studio.Wander(3, 22, 0.5, 1)).Level(1);
  jet.Layer(studio.Noise(3).HighPass(3000), 0.12).Layer(Fire(studio, 3), 0.7);
  // Fade follows Drive, so the ramps at both ends are left as drawn.
  return jet.Drive(2).Fade(0.12, 1.2).Level(0.8);
});

// A hand grenade bursts sharp and short, and its casing flies apart in whirring splinters.
const Clip kGrenadeExplosion("GrenadeExplosion", [](Studio& studio) -> Wave {
  return Explosion(studio, kGrenade).Layer(Splinters(studio, 9, 0.45), 0.5, 0.01).Level(0.97);
});

// Blocks of explosive against armour: a harder, brighter blow than a grenade's, with the plate ringing under it.
const Clip kChargeExplosion("ChargeExplosion", [](Studio& studio) -> Wave {
  // Blow, plates and the bright edge below all start within 10 ms and are heard as one.
  Wave blast = Explosion(studio, kCharge).Layer(Clank(studio, 260, 0.3), 0.56, 0.005);
  // The hull rings on after the blow, a low bell of armour plate.
  blast.Layer(Clank(studio, 170, 0.5), 0.5, 0.01);
  return blast.Layer(studio.Noise(0.05).HighPass(2500).Decay(0.008), 0.6).Level(0.97);
});

const Clip kShellExplosion("ShellExplosion",
                           [](Studio& studio) -> Wave { return Explosion(studio, kShell).Level(0.97); });

// Under snow and earth: dull at first, then a fountain of clods.
const Clip kMineExplosion("MineExplosion", [](Studio& studio) -> Wave { return Explosion(studio, kMine).Level(0.97); });

const Clip kHeavyExplosion("HeavyExplosion",
                           [](Studio& studio) -> Wave { return Explosion(studio, kHeavyShell).Level(0.97); });

const Clip kWaterExplosion("WaterExplosion", [](Studio& studio) -> Wave {
  // The filter takes away some of the peak, so Level(1) restores it before the splash is weighed
  // against it. The splash comes after the filter and keeps its brightness.
  Wave blast = Explosion(studio, kUnderWater).LowPass(520).Level(1);
  return blast.Layer(Splash(studio, 3).Fade(0.3, 0.5), 0.511, 0.15).Level(0.97);
});

}  // namespace motti::clips
