// Remembers the anti-tank rifle that the player stands at or operates, and the kind that he carries.
#pragma once

#include "platform/core/core.h"

namespace motti {

// The Lahti is the one that the builders set up; it fires as the PTRD-41 does.
enum class AntiTankRifle { kNone = 0, kPzB39 = 1, kPtrd41 = 2, kLahtiL39 = 3 };

class L39LahtiManager final : public Singleton<L39LahtiManager> {
 public:
  Ref<Object> ActiveL39Lahti;
  AntiTankRifle TypeOfCarriedAT = AntiTankRifle::kNone;  // or last carried
};

}  // namespace motti
