// What the ground is made of. A terrain's first layer is its land, its second kDarkEarth, and its third kGravel.
#pragma once

#include "platform/terrain/terrain.h"

namespace motti::covers {

inline constexpr GroundCover kSnow{Colour::Hex(0xf4f5f7), Colour::Hex(0xd3dcea), 1};
inline constexpr GroundCover kIce{Colour::Hex(0xb9d3e0), Colour::Hex(0x8db2c8), 1};
inline constexpr GroundCover kSteppe{Colour::Hex(0xc2a765), Colour::Hex(0x8f7c45), 0.8f};
inline constexpr GroundCover kGrassland{Colour::Hex(0x7f9a4b), Colour::Hex(0x4f6f37), 0.8f};
inline constexpr GroundCover kDarkEarth{Colour::Hex(0x5c4a3b), Colour::Hex(0x2b231e), 0.5f};
inline constexpr GroundCover kGravel{Colour::Hex(0x9a948a), Colour::Hex(0x67635e), 0.4f};

}  // namespace motti::covers
