// An airfield on a fixed map. Its post faces down the runway, which needs level ground without trees for 280 m ahead
// and behind, and for 62 m to either side.
#pragma once

#include <initializer_list>

#include "content/maps/post.h"

namespace motti {

class Airfield {
 public:
  // Builds it, with the start of the side's pilots and the places where lost airplanes are replaced. With nothing
  // else to do, the side's airplanes circle over `patrol`.
  Airfield(const Post& runway, Vec2 patrol);

  // Lines them up for take-off, up to nine in all. They wait while `group`, if one is given, is hidden.
  void AddFlight(std::initializer_list<const Template*> kinds, Ref<Object> group = nullptr);
  // Parks them without crews in front of the hangars, the first beside the pilots' start.
  void AddSpares(std::initializer_list<const Template*> kinds) const;

 private:
  Post runway_;
  int lined_up_ = 0;
};

}  // namespace motti
