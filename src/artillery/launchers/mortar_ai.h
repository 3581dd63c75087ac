// The crew's brain of a mortar: one round in each reload cycle, at a target drawn from all that it has ever seen.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MortarControl;

class MortarAI final : public Component {
 public:
  Ref<MortarControl> RefMortarControl;
  bool MortarBargeType = false;  // officers leave a ship's mortar alone
  bool MortarSchoonerType = false;
  float TargetRangeSqr = 0;
  Ref<Object> Detection;
  Ref<Object> TargetMain;
  List<Ref<Object>> Targets;
  int ReloadTime = 16;  // seconds
  int StdReloadTime = 16;
  float BarrelElevation = 0;  // the barrel's pitch: 270 is straight up

 private:
  void Started() override;
  Loop MainTimer();
  void MainProcessAI();
  void DetectColliderOn();
  void DetectColliderOff();
  void TargetAnalysis();
  void Aiming();
};

}  // namespace motti
