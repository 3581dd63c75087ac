// A heavy gun: the 203 mm howitzer, a warship's main gun or the front gun of an armoured train.
#pragma once

#include "artillery/guns/gun.h"
#include "platform/core/core.h"

namespace motti {

class Gun42PounderAI;

class Gun42PounderControl final : public Gun {
 public:
  FireControl& Brain() const override;
  bool HasFuseSetter() const override { return Dahlgren; }

  Ref<Gun42PounderAI> FromGun42PounderAI;
  bool TrainGun = false;
  bool Dahlgren = false;  // the old muzzle-loader, which takes every kind of round

 private:
  Handling GetHandling() const override { return {.Traverse = 10, .Elevate = 20, .Band = {.Up = 15, .Down = 25}}; }
  float ShellCharge() const override { return random::Float(43000, 44000); }
};

}  // namespace motti
