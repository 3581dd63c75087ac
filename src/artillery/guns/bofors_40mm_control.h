// The clip on top of the 40 mm gun, which empties as the player fires. It also makes the crew forget old targets.
#pragma once

#include <array>

#include "platform/core/core.h"

namespace motti {

class CannonAI;

class Bofors40mmControl final : public Component {
 public:
  static constexpr int kClipSize = 4;

  // The clip only shows: no shot ever waits for it.
  void AmmoCycle();

  Ref<CannonAI> RefCannonAI;
  std::array<Ref<Object>, kClipSize - 1> AmmoRounds;  // those that can be seen, from the breech upwards
  int Ammo = kClipSize;
  Ref<Speaker> Bofors40mmReloadSource;

 private:
  void Started() override;
  Loop MainTimer();
  void AmmoReloaded();
};

}  // namespace motti
