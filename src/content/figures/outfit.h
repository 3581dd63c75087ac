// What a man wears and carries.
#pragma once

#include "common/side.h"
#include "content/figures/hand_weapon.h"

namespace motti {

enum class Uniform { kFinnishGrey, kFinnishSnow, kFinnishOfficer, kSovietKhaki, kSovietOfficer, kLabourer, kOverseer };

enum class Headgear {
  kFinnishHelmet,
  kWhiteHelmet,
  kFinnishFurCap,
  kFinnishOfficerCap,
  kSovietHelmet,
  kSovietFurCap,
  kPointedCap,
  kSovietOfficerCap,
  kClothCap,
};

struct Outfit {
  Uniform Clothes = Uniform::kFinnishGrey;
  Headgear Hat = Headgear::kFinnishHelmet;
  const HandWeapon* Weapon = nullptr;   // a long arm, a tool, an instrument or the colours
  const HandWeapon* Sidearm = nullptr;  // a pistol
  bool Saber = false;
  bool Pack = false;
  bool Skis = false;
  bool RedCross = false;  // a doctor's bag and armlet

  constexpr Outfit With(const HandWeapon& weapon) const {
    Outfit outfit = *this;
    outfit.Weapon = &weapon;
    return outfit;
  }
};

namespace outfits {

// Give any of them another weapon: Rifleman(side).With(weapons::kDp27).
Outfit Rifleman(Side side);
Outfit WinterRifleman(Side side);  // snow suit, or the pointed cap
Outfit Sharpshooter(Side side);
Outfit SubmachineGunner(Side side);
Outfit MachineGunner(Side side);
Outfit RocketMan(Side side);
Outfit AntiTankRifleman(Side side);
Outfit Skier(const HandWeapon& weapon);
Outfit Officer(Side side);
Outfit GunCrew(Side side);
Outfit FlagBearer(Side side);
Outfit Rider(Side side);
Outfit Drummer(Side side);
Outfit BanjoPlayer(Side side);
Outfit Doctor(Side side);
Outfit Labourer();
Outfit Overseer();

}  // namespace outfits
}  // namespace motti
