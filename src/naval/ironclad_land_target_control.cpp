/*
 * A timer opens a scan every few seconds, and Step closes it by counting physics steps.
 */
#include "naval/ironclad_land_target_control.h"

#include "naval/ironclad_ai.h"

namespace motti {

void IroncladLandTargetControl::Started() { StartLoop<&IroncladLandTargetControl::MainTimer>(); }

Loop IroncladLandTargetControl::MainTimer() {
  while (true) {
    co_await Seconds(static_cast<float>(random::Int(4, 6)));
    SearchForLandTargets();
  }
}

void IroncladLandTargetControl::SearchForLandTargets() {
  // Emptied first, so that soldiers found by an earlier scan are not kept as targets.
  RefIroncladAI->EnemySoldiersNear.Clear();
  RefIroncladAI->LandTargetDetect->Show();
  // The first Step leaves 1, and the second reaches 0 and hides the detector.
  steps_left_ = 2;
}

void IroncladLandTargetControl::Step() {
  if (steps_left_ > 0 && --steps_left_ == 0) RefIroncladAI->LandTargetDetect->Hide();
}

}  // namespace motti
