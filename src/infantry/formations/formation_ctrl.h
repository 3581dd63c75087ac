// A formation's distance switch. It wakes the formation again after its brain has switched it off for being far from
// the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FormationAI;
class FormationMotor;

class FormationCTRL final : public Component {
 public:
  // If he is far away, switches the formation off and starts watching for his return.
  void DisableByPlayerRange();

  Ref<FormationAI> FromFormationAI;
  Ref<FormationMotor> FromFormationMotor;
  bool Disabled = false;

 private:
  Loop MainTimer();
  bool IsPlayerInRange() const;
  void SetDisabled(bool disabled);
};

}  // namespace motti
