// What the player can hold.
#pragma once

namespace motti {

enum class Tool {
  kNone = 0,
  kHammer = 1,
  kLamp = 2,
  kSaber = 3,  // with the revolver
  kRifle = 4,
  kBinoculars = 5,
  kLandMine = 6,
  kSniperRifle = 7,
  kAutomatic = 8,  // the submachine gun on the Finnish side, the DP-27 on the Soviet
  kFlarePistol = 9,
  kMg42 = 10,
  kPpsh41 = 11,
  kPanzerfaust = 88,
  kPanzerschreck = 89,
};

}  // namespace motti
