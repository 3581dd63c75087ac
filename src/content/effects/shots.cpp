// What leaves a muzzle, and what a round does where it strikes.
#include "content/effects/effects.h"
#include "content/effects/sprays.h"

namespace motti::effects {
namespace {

using namespace sprays;

// One flash that sits on its emitter, up to a fifth smaller or larger than `size`. Steady replaces
// the single burst where the flash has to flicker on.
constexpr Spray Star(float size, float seconds) {
  return {.Shape = Sprite::kFlash,
          .Burst = 1,
          .Life = {seconds},
          .Size = {size * 0.8f, size * 1.2f},
          .Young = kWhiteHot,
          .Old = kFlameYellow,
          .FadeIn = 0,
          .FadeOut = 0.3f,
          .Glow = 1,
          .Attached = true};
}

// Speeds are lengths per lifetime, so the tongue keeps its shape when `seconds` changes. For
// kMuzzleFlash, 0.4 long and 0.08 s, they run from 1.5 to 8, with a drag of 12.5. `seconds`
// divides and must not be 0.
constexpr Spray Tongue(float length, float seconds) {
  return {.Burst = 4,
          .Life = {seconds},
          .Speed = {length * 0.3f / seconds, length * 1.6f / seconds},
          .Spread = 6,
          .Drag = 1 / seconds,
          .Size = {length * 0.25f, length * 0.4f},
          .Growth = 1.5f,
          .Stretch = seconds * 0.4f,
          .Young = kWhiteHot,
          .Old = kFlameRed,
          .FadeIn = 0,
          .Glow = 1,
          .Attached = true};
}

// Fast smoke driven out along a narrow cone and soon braked by its drag. Speed and size both
// follow `length`: 7 in kCannonBlast gives speeds of 7 to 35 and puffs of 0.84 to 1.4.
constexpr Spray Jet(int count, float length, float seconds) {
  return {.Burst = count,
          .Life = {seconds * 0.6f, seconds},
          .Speed = {length, length * 5},
          .Spread = 11,
          .Drag = 5,
          .Lift = 0.8f,
          .Windage = 0.4f,
          .Size = {length * 0.12f, length * 0.2f},
          .Growth = 3.2f,
          .Young = kPowderSmoke,
          .FadeOut = 0.85f};
}

// The slow smoke that stays after Jet is gone: a wider spread, less drag and longer lives. Size
// 2.6 in kCannonSmoke gives speeds of 2.6 to 9.1. The caller sets alpha because it replaces that
// of kPowderSmoke.
constexpr Spray Haze(int count, float size, float seconds, float alpha) {
  return {.Burst = count,
          .Life = {seconds * 0.7f, seconds},
          .Speed = {size, size * 3.5f},
          .Spread = 35,
          .Drag = 1.8f,
          .Lift = 0.45f,
          .Windage = 0.5f,
          .Size = {size * 0.5f, size * 0.8f},
          .Growth = 3,
          .Young = kPowderSmoke.WithAlpha(alpha),
          .FadeIn = 0.1f,
          .FadeOut = 0.8f};
}

// A small puff at the point of impact, which sinks since its Lift is negative. Only size and
// colour vary; count, speed and life are the same for blood, wood and metal.
constexpr Spray Kick(Colour colour, float size) {
  return {.Burst = 3,
          .Life = {0.35f, 0.7f},
          .Speed = {0.4f, 1.6f},
          .Drag = 4,
          .Lift = -1,
          .Size = {size * 0.6f, size},
          .Growth = 3,
          .Young = colour,
          .FadeIn = 0,
          .FadeOut = 0.8f};
}

constexpr Colour kFlashLight = Colour::Hex(0xffc070);
constexpr Colour kBloodRed = Colour::Hex(0x8c1414, 0.9f);

// `colour` tints the glow, the smoke and the light, while the star and the sparks keep their own
// hot colours. Each rate times its life exceeds 1, 12 * 0.2 for the glow and 20 * 0.1 for the
// star, so the flare burns without gaps.
Effect Flare(Colour colour) {
  return {{Steady(Glare(7, 0.2f, colour.WithAlpha(0.4f)), 12), Steady(Star(0.9f, 0.1f), 20),
           Steady(Sparks(0, 4, 0.04f), 14),
           Column(3, 0.6f, 7, colour.WithAlpha(0.7f), colour.MixedWith(kPowderSmoke, 0.6f).WithAlpha(0.4f))},
          0,
          colour,
          30};
}

}  // namespace

const Effect kMuzzleFlash{{Glare(0.8f, 0.08f), Tongue(0.4f, 0.08f), Star(0.36f, 0.07f)}, 0, kFlashLight, 5};
const Effect kMuzzleSmoke{{Jet(3, 1.1f, 0.9f)}};
const Effect kMuzzleCloud{{Haze(2, 0.6f, 4, 0.16f)}};
const Effect kMachineGunFlash{
    {Steady(Glare(0.9f, 0.06f), 12), Steady(Tongue(0.5f, 0.06f), 36), Steady(Star(0.45f, 0.05f), 14)},
    0,
    kFlashLight,
    6};
// The count of 0 has no effect, since Steady clears Burst in any case.
const Effect kMachineGunSmoke{{Steady(Jet(0, 1.2f, 0.9f), 7)}};

const Effect kCannonFlash{{Glare(6, 0.16f), Tongue(3.2f, 0.15f), Star(2.4f, 0.1f)}, 0, kFlashLight, 20};
const Effect kCannonBlast{{Jet(7, 7, 1.8f)}};
const Effect kCannonSmoke{{Haze(4, 2.6f, 5, 0.3f)}};
// Flash, blast and smoke in one effect, with slightly fewer puffs than the separate ones: 3 for 4
// in the haze and 6 for 7 in the jet. The flash values are repeated from kCannonFlash, so a change
// to one has to be made in both to keep them alike.
const Effect kCannonShot{
    {Haze(3, 2.6f, 4.5f, 0.3f), Jet(6, 7, 1.8f), Glare(6, 0.16f), Tongue(3.2f, 0.15f), Star(2.4f, 0.1f)},
    0,
    kFlashLight,
    20};

const Effect kBlood{{Kick(kBloodRed.WithAlpha(0.7f), 0.18f), Debris(9, 2.6f, 0.05f, kBloodRed)}};
const Effect kSnowImpact{{Fountain(5, 0.9f, 0.8f, kSnow), Debris(6, 4, 0.05f, kSnow)}};
const Effect kEarthImpact{{Fountain(5, 0.8f, 0.8f, kDustBrown.WithAlpha(0.7f)), Debris(7, 4, 0.05f, kEarth)}};
const Effect kWoodImpact{{Kick(kDustBrown, 0.18f), Debris(8, 3.5f, 0.07f, Colour::Hex(0xc39a62))}};
const Effect kMetalImpact{{Kick(kGreySmoke, 0.15f), Glare(0.6f, 0.08f), Sparks(9, 8, 0.02f)}};

// At 45 a second and 1.6 seconds on average, about 72 puffs make up the trail. The glow and star
// rates keep nearly two of each alive, so the motor looks lit throughout.
const Effect kRocketTrail{{{.Rate = 45,
                            .Life = {1.2f, 2},
                            .Speed = {0, 0.8f},
                            .Lift = 0.2f,
                            .Windage = 0.5f,
                            .Size = {0.7f, 1},
                            .Growth = 3.5f,
                            .Young = kPowderSmoke,
                            .FadeIn = 0.02f,
                            .FadeOut = 0.9f},
                           Steady(Glare(2.2f, 0.08f), 25),
                           Steady(Star(0.8f, 0.06f), 30)},
                          0,
                          kFlashLight,
                          12};
const Effect kFuse{{Steady(Sparks(0, 1.2f, 0.012f), 24), Steady(Glare(0.2f, 0.1f), 15)}};
// The same blue is given twice, for the glow and for the light that the effect casts.
const Effect kWeldingSparks{{Steady(Sparks(0, 3, 0.012f), 45), Steady(Glare(0.3f, 0.07f, Colour::Hex(0x9cc8ff)), 25)},
                            0,
                            Colour::Hex(0x9cc8ff),
                            4};

const Effect kRedFlare = Flare(Colour::Hex(0xff4030));
const Effect kGreenFlare = Flare(Colour::Hex(0x50ff70));
const Effect kWhiteFlare = Flare(Colour::Hex(0xe8f0ff));

// The smoke is slower than the flame but lives twice as long, and its long fade-in keeps it faint
// at first, so the soot shows mainly once the fire has burnt out. About 40 flame puffs are alive
// at once, 42 a second for some 0.95 s.
const Effect kFlameJet{{{.Rate = 6,
                         .Life = {1.6f, 2.2f},
                         .Speed = {20, 27},
                         .Spread = 4,
                         .Drag = 1.1f,
                         .Lift = 4,
                         .Size = {0.6f},
                         .Growth = 8,
                         .Young = kSoot,
                         .FadeIn = 0.45f,
                         .FadeOut = 0.5f},
                        {.Rate = 42,
                         .Life = {0.8f, 1.1f},
                         .Speed = {34, 40},
                         .Spread = 2,
                         .Drag = 1,
                         .Lift = 1,
                         .Size = {0.2f, 0.3f},
                         .Growth = 11,
                         .Stretch = 0.05f,
                         .Young = kWhiteHot,
                         .Old = kFlameRed,
                         .FadeIn = 0,
                         .FadeOut = 0.35f,
                         .Glow = 1}},
                       0,
                       kFlameYellow,
                       22};

}  // namespace motti::effects
