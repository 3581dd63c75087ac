// Guns with a breech, and the six-tube launcher.
#include "content/artillery/gun_looks.h"

#include "content/artillery/gun_parts.h"
#include "content/models/palette.h"

namespace motti {
namespace {

using namespace palette;
using namespace gun_parts;

// The 76 mm gun: tall wooden wheels, a slender trail and an upright shield.
const Model kFieldGunCarriage("FieldGunCarriage", [](Kit& kit) {
  // The axle's 0.67 is also the wheel radius in the gun's look, which rests the wheels on the
  // ground. The wheels are a model of their own so that they can turn, and their half track of
  // 0.76 has to match the axle's.
  Axle(kit, 0.76f, 0.67f);
  BoxTrail(kit, kFinnishGreen, 0.72f, 2.5f, 0.42f);
  Cheeks(kit, kFinnishGreen, 0.65f, 1.05f, 0.17f);
  // The slot is 0.26 wide and its sill ends near 0.4 + 0.42 = 0.82. With the trunnion at 1.05, the
  // cylinder under the level barrel reaches down to 0.825 and just clears it.
  Shield(kit.At({0, 0.4f, 0.22f}, {-6, 0, 0}), kWhitewash, {{0.64f, 0}, {0.64f, 0.95f}, {0.52f, 1.08f}}, 0.13f, 0.42f);
  kit.Mirrored().Near().Box(kLeather, {0.36f, 0.55f, -0.75f}, {0.26f, 0.04f, 0.26f});
});
const Model kFieldGunWheels("FieldGunWheels", [](Kit& kit) { SpokedWheels(kit, kPlank, 0.76f, 0.67f); });
const Model kFieldGunBarrel("FieldGunBarrel", [](Kit& kit) {
  // The length of 1.75 is repeated in the gun's look, where it places the muzzle; change both
  // together. The same holds for the other barrels.
  Tube(kit, kFinnishGreen, 1.75f, 0.085f, 0.06f);
  kit.NotFar().Rod(kFinnishGreen, {0, -0.14f, -0.6f}, {0, -0.14f, 0.95f}, 0.085f);
  Breech(kit, -0.55f, 0.2f);
});

// The 105 mm howitzer: its trail is spread, and its recuperator rides on the barrel.
const Model kLightHowitzerCarriage("LightHowitzerCarriage", [](Kit& kit) {
  Axle(kit, 0.82f, 0.65f);
  // The pair gives where a leg ends: 1.35 out to the side and 3 behind the axle.
  SplitTrail(kit, kArmourGrey, 0.62f, {1.35f, 3}, 0.17f);
  Cheeks(kit, kArmourGrey, 0.6f, 1.15f, 0.22f);
  Shield(kit.At({0, 0.45f, 0.36f}, {-14, 0, 0}), kArmourGrey, {{0.68f, 0}, {0.7f, 0.7f}, {0.42f, 1.12f}}, 0.17f, 0.45f);
});
const Model kLightHowitzerWheels("LightHowitzerWheels",
                                 [](Kit& kit) { DiscWheels(kit, kArmourGrey, 0.82f, 0.65f, 0.12f); });
const Model kLightHowitzerBarrel("LightHowitzerBarrel", [](Kit& kit) {
  Tube(kit, kArmourGrey, 2.2f, 0.11f, 0.08f);
  kit.NotFar().Rod(kArmourGrey, {0, 0.19f, -0.4f}, {0, 0.19f, 0.95f}, 0.065f);
  kit.NotFar().Box(kArmourGrey, {0, -0.16f, 0.35f}, {0.24f, 0.16f, 1.9f});
  Breech(kit, -0.5f, 0.3f);
});

// The 122 mm howitzer: a stubby barrel on a long cradle.
const Model kMediumHowitzerCarriage("MediumHowitzerCarriage", [](Kit& kit) {
  Axle(kit, 0.8f, 0.62f);
  BoxTrail(kit, kSovietGreen, 0.68f, 2.6f, 0.6f);
  Cheeks(kit, kSovietGreen, 0.6f, 1.1f, 0.23f);
  Shield(kit.At({0, 0.4f, 0.3f}), kSovietGreen, {{0.67f, 0}, {0.67f, 0.85f}}, 0.19f, 0.4f);
  // The upper plate starts at 1.25, where the lower one ends (0.4 + 0.85), and has the same slot.
  // Its sill is zero because a sill here would close the slot across the barrel's path.
  Shield(kit.At({0, 1.25f, 0.3f}, {-28, 0, 0}), kSovietGreen, {{0.67f, 0}, {0.58f, 0.42f}}, 0.19f, 0);
});
const Model kMediumHowitzerWheels("MediumHowitzerWheels",
                                  [](Kit& kit) { SpokedWheels(kit, kSovietGreen, 0.8f, 0.62f); });
const Model kMediumHowitzerBarrel("MediumHowitzerBarrel", [](Kit& kit) {
  Tube(kit, kSovietGreen, 1.25f, 0.135f, 0.11f);
  kit.NotFar().Box(kSovietGreen, {0, -0.21f, 0.4f}, {0.28f, 0.2f, 1.9f}, {.Bevel = 0.04f});
  Breech(kit, -0.45f, 0.32f);
});

// The 203 mm howitzer, on its tracks.
const Model kHeavyHowitzerCarriage("HeavyHowitzerCarriage", [](Kit& kit) {
  // What is drawn with this kit appears on both sides, so x is given for the right side alone.
  const Kit side = kit.Mirrored();
  // In an outline for ExtrudeX the first number runs along the gun and the second is the height;
  // the last two arguments are the inner and outer x. This is the track as one solid block, from
  // 0.85 to 1.3.
  side.ExtrudeX(kTar, {{-1.1f, 0}, {1.1f, 0}, {1.55f, 0.4f}, {1.45f, 0.85f}, {0, 1}, {-1.45f, 0.85f}, {-1.55f, 0.4f}},
                0.85f, 1.3f);
  // The wheels are 0.5 wide about x = 1.09, so they show 4 cm outside the track block, whose outer
  // face is at 1.3. The repeat puts them at z = -1.05 and 1.05.
  side.NotFar().Repeated(2, kForward * 2.1f).Wheel(kSovietGreen, {1.09f, 0.5f, -1.05f}, 0.35f, 0.5f, 8);
  side.Near().Repeated(3, kForward * 0.42f).Wheel(kSovietGreen, {1.3f, 0.24f, -0.42f}, 0.17f, 0.06f, 6);
  side.NotFar().Box(kSovietGreen, {1.3f, 0.62f, 0}, {0.05f, 0.26f, 1.3f});
  kit.Box(kSovietGreen, {0, 0.62f, -0.3f}, {1.7f, 0.36f, 3.6f});
  // Moved back so that the trail begins at z = -1.4, inside the hull, which ends at -2.1. No gap
  // opens between them, and the spade lands at -4.6.
  BoxTrail(kit.At({0, 0, -1.6f}), kSovietGreen, 0.65f, 3, 1.1f);
  // The cheeks leave 0.33 on either side of the middle, enough for the barrel's jacket of radius
  // 0.29 and the breech, which is 0.26 to a side.
  side.ExtrudeX(kSovietGreen, {{-1.3f, 0.8f}, {0.9f, 0.8f}, {0.3f, 2.05f}, {-0.3f, 2.05f}}, 0.33f, 0.43f);
  HandWheel(kit.At({-0.5f, 1.4f, -0.4f}), 0.26f);
  // A bent arm that rises beside the hull and ends almost over the middle, behind the breech,
  // whose rear face is at about -1.26 when the barrel is level.
  kit.Near().Pipe(kIron, {{0.7f, 0.8f, -1.9f}, {0.7f, 2.2f, -1.9f}, {0.45f, 2.55f, -1.8f}, {0.1f, 2.55f, -1.7f}},
                  0.035f, 4);
});
const Model kHeavyHowitzerBarrel("HeavyHowitzerBarrel", [](Kit& kit) {
  Tube(kit, kSovietGreen, 3.9f, 0.22f, 0.16f);
  // The jacket also joins tube and breech: the tube starts at -0.5, while the breech block ends at
  // about -0.64.
  kit.NotFar().Rod(kSovietGreen, kForward * -0.8f, kForward * 1.6f, 0.29f);
  kit.NotFar().Mirrored(kUp).Rod(kSovietGreen, {0, 0.37f, -0.6f}, {0, 0.37f, 1.4f}, 0.11f, {}, 6);
  Breech(kit, -0.95f, 0.52f);
});

// The 75 mm anti-tank gun: low, long, and behind a swept shield.
const Model kAntiTankCarriage("AntiTankCarriage", [](Kit& kit) {
  Axle(kit, 0.82f, 0.45f);
  SplitTrail(kit, kArmourSand, 0.42f, {1.45f, 2.9f}, 0.11f);
  Cheeks(kit, kArmourSand, 0.4f, 0.95f, 0.17f);
  // Shield and wings share this tilted kit, so that their edges stay together when the tilt
  // changes.
  const Kit plate = kit.At({0, 0.42f, 0.5f}, {-26, 0, 0});
  Shield(plate, kArmourSand, {{0.42f, 0}, {0.36f, 0.92f}}, 0.11f, 0.4f);
  // The inner corners of a wing repeat the shield's outer edge, 0.42 at the foot and 0.36 at 0.92;
  // the outer corners lie up to 0.3 further back. Change the edge in both calls or a gap opens.
  plate.Mirrored().Sheet(kArmourSand, {{0.42f, 0, 0}, {0.72f, 0.2f, -0.3f}, {0.62f, 0.85f, -0.26f}, {0.36f, 0.92f, 0}});
  // An apron below the shield, from 0.13 to 0.43 high, which just overlaps the shield's foot at
  // 0.42.
  kit.NotFar().Box(kArmourSand, {0, 0.28f, 0.42f}, {1.2f, 0.3f, 0.03f});
});
const Model kAntiTankWheels("AntiTankWheels", [](Kit& kit) { DiscWheels(kit, kArmourSand, 0.82f, 0.45f, 0.16f); });
const Model kAntiTankBarrel("AntiTankBarrel", [](Kit& kit) {
  Tube(kit, kArmourSand, 2.95f, 0.085f, 0.055f);
  // The muzzle brake's two cones run from 2.68 to 2.78 and from 2.83 to 2.93, inside the tube's
  // length of 2.95, so they do not move the muzzle.
  kit.NotFar().Repeated(2, kForward * 0.15f).Rod(kGunMetal, kForward * 2.68f, kForward * 2.78f, 0.11f, 0.09f, 6);
  kit.NotFar().Box(kArmourSand, {0, -0.13f, 0.3f}, {0.18f, 0.15f, 1.9f});
  Breech(kit, -0.6f, 0.24f);
});

// The old coastal gun: a bottle of cast iron on a timber slide.
const Model kCoastalCarriage("CoastalCarriage", [](Kit& kit) {
  const Kit side = kit.Mirrored();
  side.Box(kOldWood, {0.5f, 0.2f, -0.6f}, {0.3f, 0.4f, 4});
  kit.NotFar().Repeated(3, kForward * 1.6f).Box(kDarkWood, {0, 0.08f, -2.2f}, {2, 0.16f, 0.3f});
  // The top at 1.35 is the height of the trunnion, and the cheeks start at x = 0.42 because the
  // barrel is 0.41 in radius at its thickest. The steps at the back leave room for the breech to
  // sink when the muzzle rises.
  side.ExtrudeX(kLog,
                {{-1.3f, 0.45f},
                 {0.7f, 0.45f},
                 {0.45f, 1.35f},
                 {-0.35f, 1.35f},
                 {-0.35f, 1.05f},
                 {-0.8f, 1.05f},
                 {-0.8f, 0.78f},
                 {-1.3f, 0.78f}},
                0.42f, 0.6f);
  // The rollers stand just outside the cheeks and reach down to 0.39, a centimetre into the
  // slide's top at 0.4, so no light shows beneath them.
  side.NotFar().Repeated(2, kForward * 1.4f).Wheel(kIron, {0.66f, 0.58f, -1}, 0.19f, 0.1f, 8);
  // Shot lying on the ground beside the slide: the height equals the radius, and a spacing of 0.3
  // leaves 2 cm between balls.
  kit.Near().Repeated(3, kForward * 0.3f).Ball(kTar, {1.25f, 0.14f, -1.5f}, 0.14f, 6);
});
const Model kCoastalBarrel("CoastalBarrel", [](Kit& kit) {
  kit.LatheZ(kTar,
             {{0, -1.25f}, {0.3f, -1.1f}, {0.41f, -0.75f}, {0.41f, 0.1f}, {0.27f, 0.9f}, {0.2f, 2.2f}, {0.23f, 2.35f}});
  // The bore is a black disc 5 mm in front of the muzzle at 2.35.
  kit.Near().Disc(kBlack, kForward * 2.355f, 0.14f, 8);
  // A wheel this wide is a rod: it makes the trunnions, which reach 0.65 to either side, through
  // the cheeks that end at 0.6.
  kit.NotFar().Wheel(kIron, kZero, 0.12f, 1.3f, 6);
  kit.Near().Ball(kTar, kForward * -1.3f, 0.11f, 6);
});

// The 40 mm gun, jacked up off its four wheels.
const Model kLightFlakCarriage("LightFlakCarriage", [](Kit& kit) {
  Outriggers(kit, kFinnishGreen, 1.9f);
  // The hubs are 0.46 up and the wheels 0.4 in radius, so they hang 6 cm clear of the ground while
  // the outriggers carry the gun.
  DiscWheels(kit.Mirrored(kForward).NotFar().AtMost(Detail::kMiddle).At({0, 0.46f, 1.5f}), kFinnishGreen, 0.7f, 0.4f,
             0.18f);
  kit.Mirrored(kForward).NotFar().Wheel(kIron, {0, 0.46f, 1.5f}, 0.05f, 1.4f, 4);
  kit.Rod(kFinnishGreen, kUp * 0.42f, kUp * 0.6f, 0.8f, {}, 10);
  // The gap of 0.18 to a side takes the gun's body, which is 0.15 to a side.
  kit.Mirrored().ExtrudeX(kFinnishGreen, {{-0.5f, 0.6f}, {0.55f, 0.6f}, {0.12f, 1.45f}, {-0.18f, 1.45f}}, 0.18f, 0.25f);
  Seat(kit.Mirrored().At({0.62f, 0.6f, -0.25f}));
});
const Model kLightFlakBarrel("LightFlakBarrel", [](Kit& kit) {
  kit.Box(kFinnishGreen, {0, 0, -0.15f}, {0.3f, 0.32f, 1.2f}, {.Bevel = 0.04f});
  kit.NotFar().Rod(kFinnishGreen, kForward * 0.45f, kForward * 1.05f, 0.085f);
  kit.Rod(kGunMetal, kForward * 0.45f, kForward * 2.35f, 0.05f, 0.036f, 6);
  // The flash hider widens towards its mouth at 2.65, and that is the length given in the look.
  // Far off it is left out and the visible barrel stops at 2.35.
  kit.NotFar().Rod(kGunMetal, kForward * 2.35f, kForward * 2.65f, 0.04f, 0.085f, 6);
  // Two guides at z = -0.26 and 0.26. A clip round is 0.46 long and fits between them.
  kit.NotFar().Mirrored(kForward).At({0, 0, 0.26f}).Box(kGunMetal, {0, 0.3f, 0}, {0.14f, 0.3f, 0.02f});
  // The look places the eye at the same x and y, 1.2 behind the rings, so that the gunner sees
  // straight through them. Move both together.
  RingSight(kit, {-0.45f, 0.4f, 0.3f});
});

// The 76 mm anti-aircraft gun, whose top turns on a pedestal.
const Model kHeavyFlakCarriage("HeavyFlakCarriage", [](Kit& kit) {
  // The arms would otherwise lie along the axes; the turn puts them on the diagonals.
  Outriggers(kit.Turned({0, 45, 0}), kSovietGreen, 2.4f);
  kit.Rod(kSovietGreen, kUp * 0.3f, kUp * 0.95f, 0.55f, 0.3f);
});
// Kept apart from the pedestal because it turns about the vertical through the origin. Its lowest
// disc begins at 0.92, inside the pedestal's top at 0.95, so no gap shows between them.
const Model kHeavyFlakTop("HeavyFlakTop", [](Kit& kit) {
  kit.NotFar().Rod(kSovietGreen, kUp * 0.92f, kUp * 1.05f, 0.42f);
  // The cheeks are not drawn far off. This box takes their place and reaches 1.65, just past the
  // trunnion at 1.6, so the barrel does not float.
  kit.Far().Box(kSovietGreen, kUp * 1.3f, {0.5f, 0.7f, 0.5f});
  Cheeks(kit, kSovietGreen, 1, 1.6f, 0.22f);
  // The bar carries the two seats: same height and z, and long enough to pass under them at x =
  // 0.7.
  kit.NotFar().Box(kIron, {0, 0.72f, -0.2f}, {1.6f, 0.06f, 0.12f});
  Seat(kit.Mirrored().At({0.7f, 0.72f, -0.2f}));
  kit.Mirrored().NotFar().Rod(kSovietGreen, {0.3f, 1.05f, 0.15f}, {0.3f, 1.5f, 0.85f}, 0.07f, {}, 6);
});
const Model kHeavyFlakBarrel("HeavyFlakBarrel", [](Kit& kit) {
  Tube(kit, kSovietGreen, 3.4f, 0.1f, 0.06f);
  kit.NotFar().Box(kSovietGreen, {0, -0.16f, 0.4f}, {0.22f, 0.18f, 1.9f}, {.Bevel = 0.03f});
  Breech(kit, -0.55f, 0.27f);
  RingSight(kit, {-0.45f, 0.4f, 0.3f});
});

const Model kLauncherCarriage("LauncherCarriage", [](Kit& kit) {
  Axle(kit, 0.68f, 0.38f);
  SplitTrail(kit, kArmourGrey, 0.36f, {0.85f, 1.9f}, 0.09f);
  // Half the gap is 0.36, so that the tube bundle with its bands of radius 0.33 can tilt between
  // the cheeks.
  Cheeks(kit, kArmourGrey, 0.35f, 0.9f, 0.36f);
  kit.NotFar().Beam(kArmourGrey, {0, 0.36f, 0}, {0, 0.03f, 0.8f}, {0.07f, 0.07f});
});
const Model kLauncherWheels("LauncherWheels", [](Kit& kit) { DiscWheels(kit, kArmourGrey, 0.68f, 0.38f, 0.17f); });
const Model kLauncherTubes("LauncherTubes", [](Kit& kit) {
  // Six tubes in a ring of radius 0.21 have their centres 0.21 apart, which leaves 3 cm between
  // tubes of radius 0.09.
  const Kit tube = kit.NotFar().Around(6, kForward).At(kUp * 0.21f);
  tube.Rod(kArmourGrey, kForward * -0.55f, kForward * 0.8f, 0.09f, {}, 6);
  tube.Near().Disc(kBlack, kForward * 0.803f, 0.072f, 6);
  // A disc faces forward, so the rear openings are drawn in a kit turned about; 0.553 then lies
  // behind, 3 mm outside the tubes' rear ends.
  tube.Near().Turned({0, 180, 0}).Disc(kBlack, kForward * 0.553f, 0.072f, 6);
  kit.NotFar().Repeated(2, kForward * 0.8f).Rod(kGunMetal, kForward * -0.3f, kForward * -0.26f, 0.33f, {}, 6);
  // One cylinder replaces the bundle far off. Its radius is the ring's plus a tube's, 0.21 + 0.09,
  // so the outline keeps its size.
  kit.Far().Rod(kArmourGrey, kForward * -0.55f, kForward * 0.8f, 0.3f);
});

}  // namespace

namespace looks {

// clang-format off
const GunLook
    kFieldGun76{.Carriage = &kFieldGunCarriage, .Wheels = &kFieldGunWheels, .WheelRadius = 0.67f,
                .Barrel = &kFieldGunBarrel, .Trunnion = {0, 1.05f, 0}, .Length = 1.75f,
                .Solid = {1.6f, 1.3f, 1.2f}, .Eye = {0, 0.55f, 0.6f}},
    kHowitzer105{.Carriage = &kLightHowitzerCarriage, .Wheels = &kLightHowitzerWheels, .WheelRadius = 0.65f,
                 .Barrel = &kLightHowitzerBarrel, .Trunnion = {0, 1.15f, 0}, .Length = 2.2f,
                 .Solid = {1.7f, 1.4f, 1.2f}, .Eye = {0, 0.65f, 0.6f}},
    kHowitzer122{.Carriage = &kMediumHowitzerCarriage, .Wheels = &kMediumHowitzerWheels, .WheelRadius = 0.62f,
                 .Barrel = &kMediumHowitzerBarrel, .Trunnion = {0, 1.1f, 0}, .Length = 1.25f,
                 .Solid = {1.7f, 1.4f, 1.2f}, .Eye = {0, 0.65f, 0.6f}},
    kHowitzer203{.Carriage = &kHeavyHowitzerCarriage,
                 .Barrel = &kHeavyHowitzerBarrel, .Trunnion = {0, 1.85f, 0}, .Length = 3.9f,
                 .Solid = {2.5f, 1.7f, 2.4f}, .Eye = {0, 0.95f, 1.2f}},
    kAntiTankGun{.Carriage = &kAntiTankCarriage, .Wheels = &kAntiTankWheels, .WheelRadius = 0.45f,
                 .Barrel = &kAntiTankBarrel, .Trunnion = {0, 0.95f, 0}, .Length = 2.95f,
                 .Solid = {1.7f, 1.2f, 1.2f}, .Eye = {0, 0.6f, 0.8f}},
    kCoastalGun{.Carriage = &kCoastalCarriage,
                .Barrel = &kCoastalBarrel, .Trunnion = {0, 1.35f, 0}, .Length = 2.35f,
                .Solid = {1.4f, 1.6f, 2.4f}, .Eye = {0, 0.8f, 0.5f}},
    kLightFlak{.Carriage = &kLightFlakCarriage,
               .Barrel = &kLightFlakBarrel, .Trunnion = {0, 1.35f, 0}, .Length = 2.65f,
               .Solid = {1.6f, 1.4f, 1.6f}, .Eye = {-0.45f, 0.4f, -0.9f}},
    kHeavyFlak{.Carriage = &kHeavyFlakCarriage, .Top = &kHeavyFlakTop,
               .Barrel = &kHeavyFlakBarrel, .Trunnion = {0, 1.6f, 0}, .Length = 3.4f,
               .Solid = {1.4f, 1.6f, 1.4f}, .Eye = {-0.45f, 0.4f, -0.9f}},
    kSalvoLauncher{.Carriage = &kLauncherCarriage, .Wheels = &kLauncherWheels, .WheelRadius = 0.38f,
                   .Barrel = &kLauncherTubes, .Trunnion = {0, 0.9f, 0}, .Length = 0.8f,
                   .Solid = {1.5f, 1.1f, 1.2f}, .Eye = {0, 0.6f, 0.3f}};
// clang-format on

}  // namespace looks

namespace models {

// The origin is inside the shell, with the nose towards +z, the way it is to fly.
const Model kShell("Shell", [](Kit& kit) {
  kit.LatheZ(kGunMetal, {{0, -0.25f}, {0.08f, -0.25f}, {0.08f, 0.1f}, {0, 0.35f}}, 6);
});
const Model kCanisterBall("CanisterBall", [](Kit& kit) { kit.NotFar().Ball(kIron, kZero, 0.04f, 5); });
// Case and bullet meet at z = 0.08, and the round reaches 0.23 to either side of its origin. The
// bullet is drawn near by alone; from further off the case suffices.
const Model kClipRound("ClipRound", [](Kit& kit) {
  kit.NotFar().Rod(kBrass, kForward * -0.23f, kForward * 0.08f, 0.034f, 0.028f, 6);
  kit.Near().Rod(kRedOchre, kForward * 0.08f, kForward * 0.23f, 0.024f, 0.004f, 6);
});

}  // namespace models
}  // namespace motti
