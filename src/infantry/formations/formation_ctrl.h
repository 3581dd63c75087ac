// A formation's distance switch. It wakes the formation again after its brain has switched it off for being far from
// the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FormationAI;
class FormationMotor;

class FormationCTRL final : public Component {
 public:
  // Sets `Disabled` and starts watching for the player's return.
  void WaitForPlayer();

  Ref<FormationAI> FromFormationAI;
  Ref<FormationMotor> FromFormationMotor;
  bool Disabled = false;
};

}  // namespace motti
