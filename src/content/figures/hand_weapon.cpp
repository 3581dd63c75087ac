/*
 * Tabulates the models of each weapon and tool and the points where hands, muzzle and sights
 * belong, and joins the parts into one piece for a soldier. The rigs for the player's hands read
 * the same entries, so a changed number shifts the thing for both users where they share it. Unset
 * fields matter as much as set ones: an absent part or left-hand point means that there is nothing
 * to draw or to hold there.
 */
#include "content/figures/hand_weapon.h"

#include "content/models/firearms.h"
#include "content/models/hand_tools.h"
#include "platform/render/kit.h"

namespace motti {

// The parts are added without any offset, so each must be modelled in the frame of the whole
// weapon. Whole's builder keeps a pointer to its own HandWeapon, so an entry has to stay where it
// was constructed; the Whole of a copy would still build from the first object.
void HandWeapon::BuildWhole(const Kit& kit) const {
  for (const Model* part : {Look, Bolt, Magazine, Bayonet}) {
    // Absent parts are null and are skipped. Detail is held to the middle level at most, even when
    // the man is near.
    if (part) kit.AtMost(Detail::kMiddle).Add(*part);
  }
}

namespace weapons {

// Right-hand points shared by weapons of like shape. The bore runs along z, so negative y is below
// it and negative z is behind the origin.
constexpr Vec3 kStockWrist{0, -0.066f, -0.09f};
constexpr Vec3 kPistolGrip{0, -0.09f, -0.065f};
constexpr Vec3 kHandgunGrip{0, -0.072f, -0.048f};

// Models are stored by address, so this table does not depend on their having been constructed
// first. With a Bolt and no Magazine, the rifle gets the bolt movement after each shot, and its
// left hand stays on the fore-end.
const HandWeapon kRifle{.Name = "Held.Rifle",
                        .Look = &models::kRifle,
                        .Bolt = &models::kRifleBolt,
                        .Bayonet = &models::kBayonet,
                        .Grip = kStockWrist,
                        .Fore = Vec3(0, -0.04f, 0.3f),
                        .Muzzle = 0.89f,
                        .Sight = 0.042f};
// Uses the rifle's bolt and hand points but has no bayonet. Its line of aim is 0.018 higher, so
// the weapon sits that much lower when sighted.
const HandWeapon kSniperRifle{.Name = "Held.SniperRifle",
                              .Look = &models::kSniperRifle,
                              .Bolt = &models::kRifleBolt,
                              .Grip = kStockWrist,
                              .Fore = Vec3(0, -0.04f, 0.3f),
                              .Muzzle = 0.89f,
                              .Sight = 0.06f};
// Having a Magazine and no Bolt selects the lighter, shaking recoil and the movement that changes
// the magazine. That movement also needs Fore, as it measures the left hand's path from there.
const HandWeapon kSuomi{.Name = "Held.Suomi",
                        .Look = &models::kSuomi,
                        .Magazine = &models::kDrumMagazine,
                        .Grip = kStockWrist,
                        .Fore = Vec3(0, -0.025f, 0.24f),
                        .Muzzle = 0.53f,
                        .Sight = 0.042f};
const HandWeapon kMp40{.Name = "Held.Mp40",
                       .Look = &models::kMp40,
                       .Magazine = &models::kBoxMagazine,
                       .Grip = kPistolGrip,
                       .Fore = Vec3(0, -0.045f, 0.13f),
                       .Muzzle = 0.47f,
                       .Sight = 0.042f};
// Takes the same drum model as the Suomi, so a change to that model shows on both.
const HandWeapon kPpsh41{.Name = "Held.Ppsh41",
                         .Look = &models::kPpsh41,
                         .Magazine = &models::kDrumMagazine,
                         .Grip = kStockWrist,
                         .Fore = Vec3(0, -0.025f, 0.24f),
                         .Muzzle = 0.5f,
                         .Sight = 0.042f};
// The highest line of aim in the table, 0.07 above the bore.
const HandWeapon kDp27{.Name = "Held.Dp27",
                       .Look = &models::kDp27,
                       .Magazine = &models::kPanMagazine,
                       .Grip = kStockWrist,
                       .Fore = Vec3(0, -0.04f, 0.28f),
                       .Muzzle = 0.9f,
                       .Sight = 0.07f};
const HandWeapon kMg42{.Name = "Held.Mg42",
                       .Look = &models::kMg42,
                       .Magazine = &models::kBeltDrum,
                       .Grip = kPistolGrip,
                       .Fore = Vec3(0, -0.035f, 0.3f),
                       .Muzzle = 0.85f,
                       .Sight = 0.066f};
// The warhead stands in the magazine's place, so loading a new one uses the same left-hand
// movement. Shouldered keeps it from being raised to the eye, so it needs no Sight.
const HandWeapon kPanzerfaust{.Name = "Held.Panzerfaust",
                              .Look = &models::kPanzerfaust,
                              .Magazine = &models::kPanzerfaustWarhead,
                              .Grip = {0, -0.035f, 0},
                              .Fore = Vec3(0, -0.025f, 0.22f),
                              .Muzzle = 0.3f,
                              .Shouldered = true};
// Has neither Bolt nor Magazine, so no part of it moves separately from the weapon.
const HandWeapon kPanzerschreck{.Name = "Held.Panzerschreck",
                                .Look = &models::kPanzerschreck,
                                .Grip = kPistolGrip,
                                .Fore = Vec3(0, -0.05f, 0.24f),
                                .Muzzle = 0.89f,
                                .Shouldered = true};
// This and the next two give no Sight, so their line of aim is the bore itself. Their Muzzle
// values differ most, from 1.26 to 1.85, and follow the length of each barrel.
const HandWeapon kPzB39{.Name = "Held.PzB39",
                        .Look = &models::kPzB39,
                        .Grip = kPistolGrip,
                        .Fore = Vec3(0, -0.04f, 0.28f),
                        .Muzzle = 1.26f};
const HandWeapon kPtrd41{.Name = "Held.Ptrd41",
                         .Look = &models::kPtrd41,
                         .Grip = kPistolGrip,
                         .Fore = Vec3(0, -0.025f, 0.28f),
                         .Muzzle = 1.62f};
const HandWeapon kLahtiL39{.Name = "Held.LahtiL39",
                           .Look = &models::kLahtiL39,
                           .Grip = kPistolGrip,
                           .Fore = Vec3(0, -0.06f, 0.28f),
                           .Muzzle = 1.85f};
// Handguns have no Fore, which leaves the left hand without a place on them. PistolRig compares
// against this object's address to hold it on the other side.
const HandWeapon kRevolver{
    .Name = "Held.Revolver", .Look = &models::kRevolver, .Grip = kHandgunGrip, .Muzzle = 0.17f, .Sight = 0.02f};
const HandWeapon kPistol{
    .Name = "Held.Pistol", .Look = &models::kPistol, .Grip = kHandgunGrip, .Muzzle = 0.14f, .Sight = 0.02f};
const HandWeapon kFlarePistol{
    .Name = "Held.FlarePistol", .Look = &models::kFlarePistol, .Grip = kHandgunGrip, .Muzzle = 0.16f, .Sight = 0.035f};
// Grip stays at zero, so the right hand is at the model's origin. The same goes for the other
// tools that name no Grip.
const HandWeapon kSaber{.Name = "Held.Saber", .Look = &models::kSaber};
const HandWeapon kHammer{.Name = "Held.Hammer", .Look = &models::kHammer};
const HandWeapon kLantern{.Name = "Held.Lantern", .Look = &models::kLantern};
// Carried in both hands, one towards each side: the right at x 0.16, the left at -0.15.
const HandWeapon kMine{.Name = "Held.Mine",
                       .Look = &models::kTankMine,
                       .Grip = {0.16f, 0.03f, -0.03f},
                       .Fore = Vec3(-0.15f, 0.01f, -0.03f)};
const HandWeapon kTorch{.Name = "Held.Torch", .Look = &models::kWeldingTorch};
// A negative z puts the left hand behind the right on the shaft; the rammer's is ahead of it.
const HandWeapon kAxe{.Name = "Held.Axe", .Look = &models::kAxe, .Fore = Vec3(0, 0, -0.13f)};
const HandWeapon kSpade{.Name = "Held.Spade", .Look = &models::kSpade, .Fore = Vec3(0, 0, -0.13f)};
const HandWeapon kRammer{.Name = "Held.Rammer", .Look = &models::kRammer, .Fore = Vec3(0, 0, 0.36f)};
// The hands mirror each other across the drum, at the same height and depth.
const HandWeapon kDrum{
    .Name = "Held.Drum", .Look = &models::kSideDrum, .Grip = {0.12f, 0.1f, -0.08f}, .Fore = Vec3(-0.12f, 0.1f, -0.08f)};
const HandWeapon kBanjo{
    .Name = "Held.Banjo", .Look = &models::kBanjo, .Grip = {0, 0.04f, 0}, .Fore = Vec3(0, 0, 0.45f)};
// Both flags are held alike, with the left hand 0.3 further along the pole than the right.
const HandWeapon kFinnishColours{
    .Name = "Held.FinnishColours", .Look = &models::kFinnishColours, .Fore = Vec3(0, 0, 0.3f)};
const HandWeapon kSovietColours{
    .Name = "Held.SovietColours", .Look = &models::kSovietColours, .Fore = Vec3(0, 0, 0.3f)};

}  // namespace weapons
}  // namespace motti
