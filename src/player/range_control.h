// The area of a training range. While the player stands in it, the HUD shows how many of its targets he has hit.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RangeControl : public Component {
 public:
  enum class Kind { kShooting, kArtillery };

  bool PlayerNear = false;
  Ref<Object> TargetDummyMarker;

 protected:
  explicit RangeControl(Kind kind) : kind_(kind) {}

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;

  void SetPlayerNear(bool near);
  Loop MainTimer();

  Kind kind_;
};

class ShootingRangeControl final : public RangeControl {
 public:
  ShootingRangeControl() : RangeControl(Kind::kShooting) {}
};

class ArtilleryRangeControl final : public RangeControl {
 public:
  ArtilleryRangeControl() : RangeControl(Kind::kArtillery) {}
};

}  // namespace motti
