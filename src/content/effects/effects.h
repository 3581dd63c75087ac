// The particle effects that all the content shares. Those with a direction point along their object's +z; smoke and
// fire rise however it is turned. Emitter::Scale makes any of them larger or smaller.
#pragma once

#include <string_view>

#include "platform/core/colour.h"
#include "platform/core/maths.h"
#include "platform/parts.h"

namespace motti {

struct Effect;

namespace effects {

// Once, each time they are shown.
extern const Effect kMuzzleFlash, kMuzzleSmoke, kMuzzleCloud;  // a hand weapon; the cloud lingers 4 s
extern const Effect kCannonFlash, kCannonBlast, kCannonSmoke;  // flame; the jet of smoke ahead; what lingers 5 s
extern const Effect kCannonShot;                               // those three in one
extern const Effect kBlood;
extern const Effect kSnowImpact, kEarthImpact, kWoodImpact, kMetalImpact;
extern const Effect kSmallBurst, kMediumBurst, kLargeBurst;  // grenade, shell, bomb: fire, earth and dust
extern const Effect kSmallBurstSmoke, kMediumBurstSmoke, kLargeBurstSmoke;  // what lingers, 8 to 14 s
extern const Effect kFireball;                                              // fuel going up
extern const Effect kFlakPuff;
extern const Effect kSmallSplash, kSplash;  // a bullet, a shell

// For as long as they are shown.
extern const Effect kMachineGunFlash, kMachineGunSmoke;
extern const Effect kCampFire, kFire, kTreeFire;  // 1, 3 and 10 m tall, with their smoke and light
extern const Effect kWreckSmoke, kSmokeScreen;
extern const Effect kChimneySmoke, kFunnelSmoke, kSteam, kExhaust;  // these four answer Emit too
extern const Effect kRocketTrail, kFuse, kWeldingSparks;
extern const Effect kRedFlare, kGreenFlare, kWhiteFlare;
extern const Effect kFlameJet;  // reaches 25 m
extern const Effect kDust, kSnowDust;
extern const Effect kSpeedStreaks;  // around an airplane

// Only what Emit asks for.
extern const Effect kWake, kSnowSpray;

// Weather, which fills the air around its object and blows along that object's +z.
extern const Effect kLightSnowfall, kSnowfall, kHeavySnowfall, kBlizzard;
extern const Effect kLightDrift, kDrift, kHeavyDrift;  // the sky's light turns them blue at night

}  // namespace effects

// A new child of `parent` that plays the effect. Its object is emitter.Self().
Emitter& AddEffect(Object& parent, std::string_view name, const Effect& effect, Vec3 local_position = kZero,
                   Vec3 local_angles = kZero);
// The same, hidden until the rules show it.
Object& AddHiddenEffect(Object& parent, std::string_view name, const Effect& effect, Vec3 local_position = kZero,
                        Vec3 local_angles = kZero);

// A lamp, hidden until the rules light it: `range` in metres.
Object& AddNightLamp(Object& parent, std::string_view name, Vec3 local_position, Colour tint, float range);

// The glowing streak behind a bullet; a shell's is about 0.2 m wide.
Trail& AddTracer(Object& round, float width = 0.04f);
// The thin smoke behind a mortar bomb or a flare.
Trail& AddSmokeTrail(Object& round, float width = 0.25f);

}  // namespace motti
