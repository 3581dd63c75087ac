/*
 * Puts together the outfits of each kind of man from a few base sets. BySide takes the Finnish
 * choice first and the Soviet one second. Many outfits start from another and swap the weapon by
 * With, which changes a copy, so everything else the base carries, such as a pack or a sidearm,
 * comes along.
 */
#include "content/figures/outfit.h"

namespace motti::outfits {
namespace {

// Leaves the weapon null, so a caller that wants one has to add it.
Outfit InFurCap(Side side) {
  return {BySide(side, Uniform::kFinnishGrey, Uniform::kSovietKhaki),
          BySide(side, Headgear::kFinnishFurCap, Headgear::kSovietFurCap)};
}

const HandWeapon* SidearmOf(Side side) { return BySide(side, &weapons::kPistol, &weapons::kRevolver); }

}  // namespace

Outfit Rifleman(Side side) {
  return {.Clothes = InFurCap(side).Clothes,
          .Hat = BySide(side, Headgear::kFinnishHelmet, Headgear::kSovietHelmet),
          .Weapon = &weapons::kRifle,
          .Pack = true};
}

Outfit WinterRifleman(Side side) {
  return {.Clothes = BySide(side, Uniform::kFinnishSnow, Uniform::kSovietKhaki),
          .Hat = BySide(side, Headgear::kWhiteHelmet, Headgear::kPointedCap),
          .Weapon = &weapons::kRifle,
          .Pack = true};
}

// Only clothes and hat are borrowed, so the rifleman's pack is left behind.
Outfit Sharpshooter(Side side) { return {WinterRifleman(side).Clothes, InFurCap(side).Hat, &weapons::kSniperRifle}; }

Outfit SubmachineGunner(Side side) {
  return WinterRifleman(side).With(*BySide(side, &weapons::kSuomi, &weapons::kPpsh41));
}

Outfit MachineGunner(Side side) { return Rifleman(side).With(*BySide(side, &weapons::kMg42, &weapons::kDp27)); }

Outfit RocketMan(Side side) { return Rifleman(side).With(weapons::kPanzerfaust); }

Outfit AntiTankRifleman(Side side) { return Rifleman(side).With(*BySide(side, &weapons::kPzB39, &weapons::kPtrd41)); }

// The outfit keeps the address of `weapon`, which must therefore outlive it.
Outfit Skier(const HandWeapon& weapon) {
  return {.Clothes = Uniform::kFinnishSnow, .Hat = Headgear::kFinnishFurCap, .Weapon = &weapon, .Skis = true};
}

Outfit Officer(Side side) {
  return {.Clothes = BySide(side, Uniform::kFinnishOfficer, Uniform::kSovietOfficer),
          .Hat = BySide(side, Headgear::kFinnishOfficerCap, Headgear::kSovietOfficerCap),
          .Sidearm = SidearmOf(side),
          .Saber = true};
}

Outfit GunCrew(Side side) {
  // The rammer does more than fill the hands: AddGear hides the pistol at the start of any man who
  // carries it.
  Outfit outfit = InFurCap(side).With(weapons::kRammer);
  outfit.Sidearm = SidearmOf(side);
  return outfit;
}

Outfit FlagBearer(Side side) {
  // With the rammer replaced by the colours, the crewman's sidearm stays and now starts shown.
  return GunCrew(side).With(*BySide(side, &weapons::kFinnishColours, &weapons::kSovietColours));
}

Outfit Rider(Side side) {
  Outfit outfit = Officer(side);
  outfit.Hat = BySide(side, Headgear::kFinnishFurCap, Headgear::kPointedCap);
  return outfit;
}

Outfit Drummer(Side side) { return InFurCap(side).With(weapons::kDrum); }

Outfit BanjoPlayer(Side side) { return InFurCap(side).With(weapons::kBanjo); }

Outfit Doctor(Side side) {
  Outfit outfit = InFurCap(side);
  outfit.RedCross = true;
  return outfit;
}

Outfit Labourer() { return {Uniform::kLabourer, Headgear::kClothCap, &weapons::kSpade}; }

Outfit Overseer() {
  return {.Clothes = Uniform::kOverseer, .Hat = Headgear::kFinnishFurCap, .Sidearm = &weapons::kRevolver};
}

}  // namespace motti::outfits
