// Scans the shore for soldiers every few seconds, by switching the ship's soldier detector on for a moment.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladAI;

class IroncladLandTargetControl final : public Component {
 public:
  Ref<IroncladAI> RefIroncladAI;

 private:
  void Started() override;
  void Step() override;
  Loop MainTimer();
  void SearchForLandTargets();

  int steps_left_ = 0;  // of the scan under way
};

}  // namespace motti
