// A rider's brain. It follows the side's objective or a flag bearer, fights with the charge, the pistol and the saber,
// and gets the horse out of water and out of tight places.
#pragma once

#include "infantry/unit_brain.h"
#include "platform/core/core.h"

namespace motti {

class CavalryCTRL;
class CavalryMotor;
class HorseControl;

class CavalryAI final : public UnitBrain {
 public:
  Ref<CavalryMotor> FromCavalryMotor;
  Ref<CavalryCTRL> FromCavalryCTRL;
  Ref<HorseControl> FromHorseControl;
  const Template* MusketProjectilePrefab = nullptr;
  Ref<Object> SaberDmgCol;  // hidden between blows

 private:
  void Started() override;
  Loop MainTimer();
  void DisableByPlayerRange();
  void ChooseCourse();
  void StrategicObjectiveCheck();
  void FollowCavalryFlagbearer();
  void MindHorse();

  void TargetAnalysis();
  void RaycastTargetLineOfSight() override;
  void AttackTarget() override;
  void StopAttack();
  void AimPistol(bool aiming);
  void FirePistol();
  void SwingSaber(bool swinging);
};

}  // namespace motti
