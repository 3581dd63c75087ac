// A level sheet of water, centred on its object and at its height.
#pragma once

#include "platform/core/colour.h"
#include "platform/render/staged.h"

namespace motti {

class WaterView final : public Staged<WaterView> {
 public:
  Vec2 Size{2000, 2000};  // metres along x and z
  Colour Tint = Colour::Hex(0x27485c);
  Vec2 TextureOffset{0, 0};   // moves the ripples, in repeats of their pattern
  Vec2 TextureScale{20, 20};  // repeats of the pattern in 500 m
};

}  // namespace motti
