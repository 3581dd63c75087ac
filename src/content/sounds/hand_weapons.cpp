/*
 * Builds the clips of firearms, blades and a bottle. Shots pass a Report to Gunshot or Burst and
 * add the clatter of the weapon's parts, while bolts, magazines and sabers are put together from
 * scrapes, clanks and thuds at set times. BoltOpening, BoltClosing and BladeOnFlesh hold what
 * several clips share. The first two come back without a set overall peak, so the clips that use
 * them finish with Level. Times are in seconds from the start of the wave being added to, so
 * lengthening one step means moving the later ones.
 */
#include "content/sounds/hand_weapons.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// A bullet faster than sound cracks bright; the longer the barrel and the heavier the charge, the lower and longer
// the roar after it.
constexpr Report kRifle{.Crack = 1.8,
                        .CrackHertz = 1560,
                        .BodyHertz = 966,
                        .BodyTime = 0.0356,
                        .ThumpHertz = 72,
                        .TailTime = 1.14,
                        .Echo = 0.967,
                        .Roll = 0.393,
                        .Boom = 0.345};
// With the crack at 5.54 times the body, the crack sets the peak, and at 0.97 the roar is left
// near 0.18.
constexpr Report kSniperRifle{.Crack = 5.54,
                              .CrackHertz = 4880,
                              .BodyHertz = 2620,
                              .BodyTime = 0.0244,
                              .ThumpHertz = 154,
                              .TailTime = 1.4,
                              .Echo = 0.352,
                              .Roll = 1.23,
                              .Boom = 0.32};
// The only firearm here whose body is coloured higher than the floor of its crack, hence the slap.
constexpr Report kPistol{.Crack = 1.36,
                         .CrackHertz = 1120,
                         .BodyHertz = 3840,
                         .BodyTime = 0.0148,
                         .ThumpHertz = 294,
                         .TailTime = 0.274,
                         .Echo = 1.01,
                         .Roll = 0.234,
                         .Boom = 0.304};
// At 880 rounds a minute shots start 0.068 s apart; a body of 0.012 s leaves a clear gap between
// them.
constexpr Report kSubmachineGun{.Crack = 1.06,
                                .CrackHertz = 1400,
                                .BodyHertz = 1260,
                                .BodyTime = 0.012,
                                .ThumpHertz = 183,
                                .TailTime = 0.189,
                                .Echo = 1.2,
                                .Roll = 0.271,
                                .Boom = 0.0894};
// Used for the single shot and for the burst, so a change here alters both.
constexpr Report kLightMachineGun{.Crack = 2.17,
                                  .CrackHertz = 3520,
                                  .BodyHertz = 1840,
                                  .BodyTime = 0.0469,
                                  .ThumpHertz = 60,
                                  .TailTime = 0.536,
                                  .Echo = 1.25,
                                  .Roll = 0.306,
                                  .Boom = 0.226};
// A 20 mm round: a rifle's crack on top of a small gun's boom, and the muzzle brake's bark.
constexpr Report kAntiTankRifle{.Crack = 3.02,
                                .CrackHertz = 1300,
                                .BodyHertz = 443,
                                .BodyTime = 0.0908,
                                .ThumpHertz = 70.9,
                                .TailTime = 0.855,
                                .Echo = 0.96,
                                .Roll = 1.41,
                                .Boom = 0.393};

// A clank as the handle lifts, a scrape of rising pitch from 0.05 to 0.15 s, and a second clank
// just as the scrape ends.
Wave BoltOpening(Studio& studio) {
  Wave bolt = Clank(studio, 1500, 0.012).Level(0.6);
  return bolt.Layer(Scrape(studio, 0.1, {{0, 2200}, {0.1, 3400}}), 0.3, 0.05)
      .Layer(Clank(studio, 1900, 0.02), 0.9, 0.15);
}

// The opening in reverse: the scrape falls in pitch, a clank lands just before it ends, and a
// lower one follows at 0.19 s.
Wave BoltClosing(Studio& studio) {
  Wave bolt = Scrape(studio, 0.1, {{0, 3200}, {0.1, 2000}}).Level(0.3);
  return bolt.Layer(Clank(studio, 1150, 0.018), 1, 0.09).Layer(Clank(studio, 850, 0.014), 0.8, 0.19);
}

// The tearing starts 10 ms into the thud and sinks to a third of its pitch in 0.2 s: 3000 Hz ends
// at 1000. Drive then binds the two into one blow.
Wave BladeOnFlesh(Studio& studio, float tear_hertz) {
  Wave blow = Thud(studio, 120);
  blow.Layer(studio.Crackle(0.2, 1500).BandPass({{0, tear_hertz}, {0.2, tear_hertz / 3}}, 2).Decay(0.06), 0.9, 0.01);
  return blow.Drive(2).Level(0.7);
}

}  // namespace

const Clip kRifleShot("RifleShot", [](Studio& studio) -> Wave { return Gunshot(studio, kRifle).Level(0.97); });

const Clip kSniperRifleShot("SniperRifleShot",
                            [](Studio& studio) -> Wave { return Gunshot(studio, kSniperRifle).Level(0.97); });

// Its short, bright slap comes back again and again from the trunks close around, and stands as loud as a rifle's.
const Clip kPistolShot("PistolShot",
                       [](Studio& studio) -> Wave { return Gunshot(studio, kPistol).Echo(0.13, 0.498).Level(0.97); });

// The player's own fire plays it five times a second on his three speakers, so its length decides which of his
// bursts are heard; it keeps the length it has always had, 1.17 s, past which its echo lies some 70 dB down anyway.
const Clip kSubmachineGunBurst("SubmachineGunBurst", [](Studio& studio) -> Wave {
  // Cut comes before Level, so the peak is set on what is kept.
  return Burst(studio, kSubmachineGun, 3, 880).Cut(1.17).Level(0.97);
});

// Its working parts clatter back and forth after the round.
const Clip kLightMachineGunShot("LightMachineGunShot", [](Studio& studio) -> Wave {
  // The two clanks are joined first, so the gain of 0.48 below scales both, and the second ends up
  // at about 0.38.
  Wave action = Clank(studio, 2300, 0.01).Layer(Clank(studio, 1400, 0.016), 0.8, 0.045);
  return Gunshot(studio, kLightMachineGun).Layer(action, 0.48, 0.012).Level(0.97);
});

const Clip kLightMachineGunBurst("LightMachineGunBurst", [](Studio& studio) -> Wave {
  // Six rounds 0.1 s apart, the last starting at 0.5 s.
  return Burst(studio, kLightMachineGun, 6, 600).Level(0.97);
});

const Clip kAntiTankRifleShot("AntiTankRifleShot", [](Studio& studio) -> Wave {
  // Only 4 ms after the start, the clank falls within the body and colours the shot instead of
  // following it.
  return Gunshot(studio, kAntiTankRifle).Layer(Clank(studio, 900, 0.03), 0.0839, 0.004).Level(0.97);
});

const Clip kRifleBolt("RifleBolt", [](Studio& studio) -> Wave {
  // The opening's last clank comes at 0.15 s, so the closing at 0.28 s follows without a real
  // pause.
  return BoltOpening(studio).Add(BoltClosing(studio), 0.28).Level(0.55);
});

const Clip kRifleReload("RifleReload", [](Studio& studio) -> Wave {
  Wave reload = BoltOpening(studio);
  // After the bolt opens, a scrape runs from 0.35 to 0.65 s and a light clank follows at 0.75.
  reload.Layer(Scrape(studio, 0.3, 900), 0.12, 0.35).Layer(Clank(studio, 2300, 0.01), 0.5, 0.75);
  // About five strikes between 0.92 and 1.22 s, over before the bolt closes at 1.5.
  reload.Layer(Rattle(studio, 0.3, 16, 2000), 0.5, 0.92);
  return reload.Add(BoltClosing(studio), 1.5).Level(0.55);
});

const Clip kMagazineChange("MagazineChange", [](Studio& studio) -> Wave {
  Wave change = Clank(studio, 1700, 0.012).Level(0.6);
  // The old magazine slides out with a rising scrape, ending just before the clank at 0.3 s.
  change.Layer(Scrape(studio, 0.2, {{0, 1400}, {0.2, 2400}}), 0.3, 0.08).Layer(Clank(studio, 620, 0.05), 0.45, 0.3);
  change.Layer(Scrape(studio, 0.35, 800), 0.12, 0.55).Layer(Scrape(studio, 0.14, 1800), 0.3, 1.05);
  // Clank and thud share the same start, so they sound as one heavy seating, right at the end of
  // the scrape that began at 1.05 s.
  change.Layer(Clank(studio, 540, 0.035), 1, 1.18).Layer(Thud(studio, 150), 0.5, 1.18);
  return change.Add(BoltClosing(studio), 1.6).Level(0.6);
});

const Clip kSaberDraw("SaberDraw", [](Studio& studio) -> Wave {
  // The narrow boost stays at 3700 Hz while the scrape climbs from 2400 to 5200 through it, so the
  // blade sings for a moment midway.
  Wave draw = Scrape(studio, 0.45, {{0, 2400}, {0.45, 5200}}).Boost(3700, 40, 4).Level(0.8);
  return draw.Layer(Clank(studio, 2500, 0.22), 0.6, 0.38).Level(0.5);
});

const Clip kSaberSheath("SaberSheath", [](Studio& studio) -> Wave {
  Wave sheath = Scrape(studio, 0.4, {{0, 4500}, {0.4, 1800}}).Level(0.6);
  // A short, low clank at 0.37 s stops the falling scrape, with none of the long ring of the draw.
  return sheath.Layer(Clank(studio, 900, 0.03), 1, 0.37).Level(0.5);
});

const Clip kSaberSwing("SaberSwing", [](Studio& studio) -> Wave { return Whoosh(studio, 0.36, 1300).Level(0.6); });

// A third shorter than the full swing and higher in pitch, so it seems quicker.
const Clip kSaberSwingShort("SaberSwingShort",
                            [](Studio& studio) -> Wave { return Whoosh(studio, 0.24, 1900).Level(0.6); });

const Clip kBladeCut("BladeCut", [](Studio& studio) { return BladeOnFlesh(studio, 3000); });

const Clip kBladeStab("BladeStab", [](Studio& studio) { return BladeOnFlesh(studio, 1300); });

const Clip kMolotov("Molotov", [](Studio& studio) -> Wave {
  Wave bottle = studio.Noise(0.2).HighPass(2800).Decay(0.03).Level(0.8);
  for (int shard = 0; shard < 14; ++shard) {
    // Each shard is fainter than the one before, from 0.7 for the first to 0.14 for the last. The
    // random delay is multiplied by the index, so the scatter widens: the last falls anywhere from
    // 0.13 to 0.39 s.
    bottle.Layer(Clank(studio, studio.Float(2200, 4800), 0.03), 0.7 / (1 + shard * 0.3),
                 shard * studio.Float(0.01, 0.03));
  }
  // The filter opens to 1100 Hz and closes again, which makes the flare swell up behind the
  // breaking glass.
  bottle.Layer(studio.Noise(2).LowPass({{0, 200}, {0.25, 1100}, {1.5, 250}}).Decay(0.45, 0.2), 1, 0.08);
  // Fire fades in from 0.2 s and takes over as the flare dies, ending at 2.8 s.
  return bottle.Layer(Fire(studio, 2.6).Fade(0.4, 1.6), 0.5, 0.2).Drive(1.3).Level(0.85);
});

}  // namespace motti::clips
