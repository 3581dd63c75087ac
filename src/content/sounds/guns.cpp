#include "content/sounds/guns.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// The bigger the gun, the deeper its boom and the longer the thunder that rolls back from the far woods and hills.
constexpr Report kFieldGun{.Crack = 0.76,
                           .CrackHertz = 1500,
                           .BodyHertz = 310,
                           .BodyTime = 0.1,
                           .ThumpHertz = 60,
                           .TailTime = 0.97,
                           .Echo = 0.17,
                           .Roll = 1,
                           .Boom = 1.2};
constexpr Report kTankGun{.Crack = 1.2,
                          .CrackHertz = 1900,
                          .BodyHertz = 980,
                          .BodyTime = 0.082,
                          .ThumpHertz = 72,
                          .TailTime = 0.61,
                          .Echo = 0.99,
                          .Roll = 0.17,
                          .Boom = 0.8};
constexpr Report kHowitzer{.Crack = 0.45,
                           .CrackHertz = 1200,
                           .BodyHertz = 240,
                           .BodyTime = 0.3,
                           .ThumpHertz = 34,
                           .TailTime = 1.5,
                           .Echo = 0.3,
                           .Roll = 1,
                           .Boom = 2.5};
constexpr Report kShipGun{.Crack = 0.6,
                          .CrackHertz = 1300,
                          .BodyHertz = 400,
                          .BodyTime = 0.22,
                          .ThumpHertz = 50,
                          .TailTime = 2.2,
                          .Echo = 1.1,
                          .Roll = 0.59,
                          .Boom = 1.6};
constexpr Report kAutocannon{.Crack = 2,
                             .CrackHertz = 1500,
                             .BodyHertz = 600,
                             .BodyTime = 0.077,
                             .ThumpHertz = 85,
                             .TailTime = 0.25,
                             .Echo = 0.15,
                             .Boom = 0.5};
constexpr Report kMortar{.Crack = 0.35,
                         .CrackHertz = 1000,
                         .BodyHertz = 350,
                         .BodyTime = 0.05,
                         .ThumpHertz = 170,
                         .TailTime = 0.8,
                         .Echo = 0.5,
                         .Roll = 1,
                         .Boom = 0.35};
// A rocket's motor lighting in its tube or rail.
constexpr Report kBackblast{.Crack = 0.35,
                            .CrackHertz = 1000,
                            .BodyHertz = 350,
                            .BodyTime = 0.05,
                            .ThumpHertz = 120,
                            .TailTime = 0.7,
                            .Echo = 0.15,
                            .Roll = 0.027,
                            .Boom = 0.35};
constexpr Report kHeavyMachineGun{.Crack = 2.2,
                                  .CrackHertz = 2000,
                                  .BodyHertz = 310,
                                  .BodyTime = 0.025,
                                  .ThumpHertz = 90,
                                  .TailTime = 0.79,
                                  .Echo = 0.54,
                                  .Boom = 0.55};

constexpr Blast kGrenade{.Size = 0.36, .Crack = 1.3, .Roll = 0, .Earth = 0.8, .Boom = 0.3};
constexpr Blast kCharge{.Size = 0.54, .Crack = 1.6, .Roll = 0.82, .Earth = 0.69, .Boom = 0.6};
constexpr Blast kShell{.Size = 0.7, .Roll = 0.21, .Earth = 0, .Boom = 1};
constexpr Blast kMine{.Size = 2, .Crack = 0.3, .Roll = 0.35, .Earth = 1.4, .Boom = 0.83};
constexpr Blast kHeavyShell{.Size = 2.4, .Roll = 0.82, .Earth = 0, .Boom = 3.1};
constexpr Blast kUnderWater{.Size = 1.5, .Crack = 0.5, .Roll = 0.4, .Earth = 0, .Boom = 2.5};

// A falling note, part whistle and part rushing air.
Wave Descent(Studio& studio, float seconds, float from, float to, float rush) {
  const Curve fall = Curve{{0, from}, {seconds * 0.6, (from * 1.3 + to * 0.7) / 2}, {seconds, to}};
  Wave descent = Tone(seconds, fall.Times(studio.Wander(seconds, 24, 0.992, 1.008)), {1, 0.12}).Level(1 - rush);
  descent.Layer(studio.Noise(seconds).BandPass(fall, 9), 0.8).Layer(studio.Noise(seconds).BandPass(fall, 0.8), rush);
  return descent.Shape({{0, 0}, {seconds * 0.5, 0.35}, {seconds * 0.88, 1}, {seconds, 0}}).Level(0.6);
}

}  // namespace

const Clip kCannonFire("CannonFire", [](Studio& studio) -> Wave {
  return Gunshot(studio, kFieldGun).Layer(Clank(studio, 330, 0.09), 0.06, 0.5).Level(0.95);
});

// The breech block and the empty case ring in the turret.
const Clip kTankGunFire("TankGunFire", [](Studio& studio) -> Wave {
  Wave shot = Gunshot(studio, kTankGun).Layer(Ring(180, 0.25), 0.08, 0.01);
  return shot.Layer(Clank(studio, 420, 0.12), 0.14, 0.9).Layer(Clank(studio, 760, 0.05), 0.1, 1.3).Level(0.95);
});

const Clip kHowitzerFire("HowitzerFire", [](Studio& studio) -> Wave { return Gunshot(studio, kHowitzer).Level(0.95); });

// Over open water nothing breaks the echo, which comes back twice from the far shore.
const Clip kShipGunFire("ShipGunFire",
                        [](Studio& studio) -> Wave { return Gunshot(studio, kShipGun).Echo(1.3, 0.4).Level(0.95); });

const Clip kAutocannonFire("AutocannonFire", [](Studio& studio) -> Wave {
  return Gunshot(studio, kAutocannon).Layer(Clank(studio, 520, 0.08), 0.3, 0.17).Level(0.92);
});

const Clip kAutocannonReload("AutocannonReload", [](Studio& studio) -> Wave {
  return Rattle(studio, 0.25, 18, 1100).Level(0.6).Layer(Clank(studio, 430, 0.06), 1, 0.32).Level(0.6);
});

const Clip kMortarFire("MortarFire", [](Studio& studio) -> Wave {
  // The tube rings hollow.
  Wave shot = Gunshot(studio, kMortar).Layer(Ring(215, 0.2), 0.5).Layer(Clank(studio, 640, 0.14), 0.2);
  return shot.Level(0.9);
});

const Clip kHeavyMachineGunShot("HeavyMachineGunShot",
                                [](Studio& studio) -> Wave { return Gunshot(studio, kHeavyMachineGun).Level(0.9); });

const Clip kHeavyMachineGunBurst("HeavyMachineGunBurst", [](Studio& studio) -> Wave {
  return Burst(studio, kHeavyMachineGun, 8, 560).Layer(Rattle(studio, 0.4, 9.3, 1400), 0.06, 0.05).Level(0.9);
});

const Clip kRocketFlight("RocketFlight", [](Studio& studio) -> Wave {
  const Curve howl{{0, 420}, {0.35, 1050}, {2.6, 520}};
  Wave rocket = studio.Noise(2.6).LowPass({{0, 6000}, {2.6, 700}}).Shape(studio.Wander(2.6, 60, 0.5, 1)).Level(0.8);
  rocket.Layer(studio.Noise(2.6).BandPass(howl, 14), 1.4).Decay(0.75, 0.05).Fade(0, 0.6);
  return rocket.Layer(Gunshot(studio, kBackblast), 0.8).Drive(1.5).Level(0.85);
});

// A salvo rocket's motor roars deeper and longer than a hand-held one, and howls as it climbs away.
const Clip kSalvoRocketFlight("SalvoRocketFlight", [](Studio& studio) -> Wave {
  const Curve howl{{0, 260}, {0.5, 640}, {3.4, 300}};
  Wave rocket = studio.Noise(3.4).LowPass({{0, 3000}, {3.4, 420}}).Shape(studio.Wander(3.4, 40, 0.4, 1)).Level(0.8);
  rocket.Layer(studio.Noise(3.4).BandPass(howl, 10), 1).Layer(Tone(3.4, howl, Harmonics(6, 1.2)), 0.7);
  rocket.Decay(1.3, 0.12).Fade(0, 0.8);
  return rocket.Layer(Gunshot(studio, kBackblast), 0.6).Drive(1.8).Level(0.85);
});

const Clip kShellIncoming("ShellIncoming", [](Studio& studio) { return Descent(studio, 1.9, 1500, 480, 0.7); });

const Clip kMortarWhistle("MortarWhistle", [](Studio& studio) { return Descent(studio, 2.6, 2500, 1100, 0.25); });

const Clip kFlameThrower("FlameThrower", [](Studio& studio) -> Wave {
  Wave jet = studio.Noise(3).LowPass({{0, 300}, {0.2, 1500}, {3, 500}}).Shape(studio.Wander(3, 22, 0.5, 1)).Level(1);
  jet.Layer(studio.Noise(3).HighPass(3000), 0.12).Layer(Fire(studio, 3), 0.7);
  return jet.Drive(2).Fade(0.12, 1.2).Level(0.8);
});

const Clip kGrenadeExplosion("GrenadeExplosion",
                             [](Studio& studio) -> Wave { return Explosion(studio, kGrenade).Level(0.92); });

// Blocks of explosive against armour: a harder, brighter blow than a grenade's, with the plate ringing under it.
const Clip kChargeExplosion("ChargeExplosion", [](Studio& studio) -> Wave {
  Wave blast = Explosion(studio, kCharge).Layer(Clank(studio, 260, 0.3), 0.35, 0.005);
  return blast.Layer(studio.Noise(0.05).HighPass(2500).Decay(0.008), 0.6).Level(0.95);
});

const Clip kShellExplosion("ShellExplosion",
                           [](Studio& studio) -> Wave { return Explosion(studio, kShell).Level(0.95); });

// Under snow and earth: dull at first, then a fountain of clods.
const Clip kMineExplosion("MineExplosion", [](Studio& studio) -> Wave { return Explosion(studio, kMine).Level(0.95); });

const Clip kHeavyExplosion("HeavyExplosion",
                           [](Studio& studio) -> Wave { return Explosion(studio, kHeavyShell).Level(0.95); });

const Clip kWaterExplosion("WaterExplosion", [](Studio& studio) -> Wave {
  Wave blast = Explosion(studio, kUnderWater).LowPass(520).Level(1);
  return blast.Layer(Splash(studio, 3).Fade(0.3, 0.5), 0.5, 0.15).Level(0.95);
});

}  // namespace motti::clips
