// How each weapon and tool is held, by a soldier or by the player. Points are in its model's frame.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/model.h"

namespace motti {

struct HandWeapon {
  std::string_view Name;
  const Model* Look = nullptr;
  const Model* Bolt = nullptr;      // worked after every shot
  const Model* Magazine = nullptr;  // or warhead
  const Model* Bayonet = nullptr;
  Vec3 Grip = kZero;         // the right hand
  std::optional<Vec3> Fore;  // the left hand
  float Muzzle = 0;          // along the bore
  float Sight = 0;           // the line of aim, above the bore
  bool Shouldered = false;   // fired from on top of the shoulder

  // All of it in one coarse piece, for a soldier's hands.
  Model Whole{Name, [this](Kit& kit) { BuildWhole(kit); }};

  void BuildWhole(const Kit& kit) const;
};

namespace weapons {

extern const HandWeapon kRifle;
extern const HandWeapon kSniperRifle;
extern const HandWeapon kSuomi;
extern const HandWeapon kMp40;
extern const HandWeapon kPpsh41;
extern const HandWeapon kDp27;
extern const HandWeapon kMg42;
extern const HandWeapon kPanzerfaust;
extern const HandWeapon kPanzerschreck;
extern const HandWeapon kPzB39;
extern const HandWeapon kPtrd41;
extern const HandWeapon kLahtiL39;

extern const HandWeapon kRevolver;
extern const HandWeapon kPistol;
extern const HandWeapon kFlarePistol;
extern const HandWeapon kSaber;

extern const HandWeapon kHammer;
extern const HandWeapon kLantern;
extern const HandWeapon kMine;
extern const HandWeapon kTorch;
extern const HandWeapon kAxe;
extern const HandWeapon kSpade;
extern const HandWeapon kRammer;
extern const HandWeapon kDrum;
extern const HandWeapon kBanjo;
extern const HandWeapon kFinnishColours;
extern const HandWeapon kSovietColours;

}  // namespace weapons
}  // namespace motti
