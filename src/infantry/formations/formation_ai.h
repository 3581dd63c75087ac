// A formation's brain. It marches on the side's objective, halts to hand its enemies to its men, and dissolves when
// one comes close.
#pragma once

#include "common/side.h"
#include "infantry/unit_brain.h"
#include "platform/core/core.h"

namespace motti {

class FormationCTRL;
class FormationMotor;
class FormationStats;

class FormationAI final : public Component {
 public:
  Ref<FormationStats> FromFormationStats;
  Ref<FormationMotor> FromFormationMotor;
  Ref<FormationCTRL> FromFormationCTRL;
  Side Faction = Side::kNone;
  Vec3 RetreatPostion = kZero;

  Ref<Object> FormationDetect;  // the child that collects enemies
  int FixedFrameCount = 0;      // steps since it was last on
  SharedTargets Targets = std::make_shared<List<Ref<Object>>>();
  List<Ref<Object>> TargetsToRemove;

 private:
  void SwitchedOn() override;
  void Step() override;
  void StartMainTimer();
  Loop MainTimer();
  void DisableByPlayerRange();
  void StrategicObjectiveCheck();
  void TargetAnalysis();
  void SendTargetsToSoldier();
};

}  // namespace motti
