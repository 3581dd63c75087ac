// The colours that all models share, so that everything on the field belongs to one picture.
#pragma once

#include "platform/core/colour.h"

namespace motti::palette {

// Land and plants.
inline constexpr Colour kSnow = Colour::Hex(0xeef2f6);
inline constexpr Colour kIce = Colour::Hex(0xb9d3e0);
inline constexpr Colour kEarth = Colour::Hex(0x5a4635);
inline constexpr Colour kSand = Colour::Hex(0xbfa878);
inline constexpr Colour kStone = Colour::Hex(0x85878a);
// Tufts of grass take this shaded by 1.1, so a change here moves them too.
inline constexpr Colour kGrass = Colour::Hex(0x67853f);
inline constexpr Colour kStraw = Colour::Hex(0xc2a55c);
// Conifer crowns start from this, darker in the lowest tier and lighter towards the top. The
// Molotov's bottle mixes a quarter of kGlass into it.
inline constexpr Colour kNeedles = Colour::Hex(0x2f5540);
inline constexpr Colour kLeaves = Colour::Hex(0x779a45);
// Must stay constexpr, as must kSnow: the bare birch mixes the two into a constexpr twig colour.
inline constexpr Colour kBark = Colour::Hex(0x5b4332);
inline constexpr Colour kPineBark = Colour::Hex(0x9a6540);
// Flag poles wear this as well as birch trunks, so both change together.
inline constexpr Colour kBirchBark = Colour::Hex(0xe4e1d6);

// Timber and building.
inline constexpr Colour kLog = Colour::Hex(0x7a5a3c);
// Hafts, skis and the stick grenade's handle share this.
inline constexpr Colour kPlank = Colour::Hex(0xa58456);
inline constexpr Colour kCutWood = Colour::Hex(0xd6b883);
inline constexpr Colour kOldWood = Colour::Hex(0x756c60);
inline constexpr Colour kDarkWood = Colour::Hex(0x4a3525);
inline constexpr Colour kGunStock = Colour::Hex(0x8a5530);
inline constexpr Colour kRedOchre = Colour::Hex(0x8f3a2c);
inline constexpr Colour kBrick = Colour::Hex(0x9a5641);
// Doubles as the skin of the drum and the banjo, and as the pale band on a bottle or grenade.
inline constexpr Colour kPlaster = Colour::Hex(0xe0d8c4);
inline constexpr Colour kConcrete = Colour::Hex(0x9d9c95);
inline constexpr Colour kTar = Colour::Hex(0x35353a);
// Also the marks on birch trunks and the rammer's head. A little lighter than kBlack.
inline constexpr Colour kCharred = Colour::Hex(0x242120);
inline constexpr Colour kGlass = Colour::Hex(0x6f93ab);

// Metal.
inline constexpr Colour kGunMetal = Colour::Hex(0x3d424a);
inline constexpr Colour kIron = Colour::Hex(0x53565b);
inline constexpr Colour kSteel = Colour::Hex(0x858c94);
inline constexpr Colour kBrightSteel = Colour::Hex(0xc5ccd3);
inline constexpr Colour kRust = Colour::Hex(0x7b4a30);
inline constexpr Colour kBrass = Colour::Hex(0xc39b45);
inline constexpr Colour kGold = Colour::Hex(0xe3b84a);
inline constexpr Colour kCopperGreen = Colour::Hex(0x5b9480);
inline constexpr Colour kRubber = Colour::Hex(0x2a2b2d);

// Army paint.
inline constexpr Colour kSovietGreen = Colour::Hex(0x59683d);
inline constexpr Colour kFinnishGreen = Colour::Hex(0x5a6a5c);
inline constexpr Colour kArmourGrey = Colour::Hex(0x606a73);
inline constexpr Colour kArmourSand = Colour::Hex(0xab9a66);
inline constexpr Colour kWhitewash = Colour::Hex(0xd9ddda);
inline constexpr Colour kNavyGrey = Colour::Hex(0x7f8b96);
inline constexpr Colour kSkyBlue = Colour::Hex(0xa3c0d2);

// Cloth, hide and skin.
inline constexpr Colour kFinnishGrey = Colour::Hex(0x7a8386);
inline constexpr Colour kSnowSuit = Colour::Hex(0xe2e5e4);
inline constexpr Colour kKhaki = Colour::Hex(0x8a7a4c);
inline constexpr Colour kCanvas = Colour::Hex(0x968c69);
inline constexpr Colour kRope = Colour::Hex(0xb09c72);
inline constexpr Colour kLeather = Colour::Hex(0x5d3d26);
inline constexpr Colour kBlackLeather = Colour::Hex(0x2c2826);
inline constexpr Colour kFur = Colour::Hex(0x6e6254);
inline constexpr Colour kSkin = Colour::Hex(0xdfab88);

// Markings and light.
inline constexpr Colour kWhite = Colour::Hex(0xf4f4f0);
// Short of full black, as kWhite is short of full white, so shading can still move either one both
// ways.
inline constexpr Colour kBlack = Colour::Hex(0x1a1b1d);
// The roundel, the cross flag and one valve wheel of the welding torch use this.
inline constexpr Colour kFinnishBlue = Colour::Hex(0x1f4e9c);
// The red flag, the star and the torch's other valve wheel use this.
inline constexpr Colour kSovietRed = Colour::Hex(0xc22a24);
inline constexpr Colour kYellow = Colour::Hex(0xe8c23a);
// The lantern draws this through a glowing kit, so it is the colour of a light and not of a lit
// surface.
inline constexpr Colour kLampLight = Colour::Hex(0xffd68a);
// Likewise for the flame at a bottle's mouth.
inline constexpr Colour kEmber = Colour::Hex(0xff7a2a);

}  // namespace motti::palette
