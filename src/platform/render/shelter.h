// A roofed box in which no weather falls, so that snow stays out of houses. Its centre is in its object's frame.
#pragma once

#include "platform/render/staged.h"

namespace motti {

class Shelter final : public Staged<Shelter> {
 public:
  Shelter(Vec3 centre, Vec3 half_size) : Centre(centre), HalfSize(half_size) {}

  Vec3 Centre;
  Vec3 HalfSize;
};

}  // namespace motti
