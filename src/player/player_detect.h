// The player's close-range volume. It selects the gun, train, horse or mine crate within his reach, shows its panel,
// and notes the sector that he walks into.
#pragma once

#include "platform/core/core.h"

namespace motti {

class PlayerDetect final : public Component {
 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
