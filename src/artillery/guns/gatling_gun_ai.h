// The gunner's brain of a machine gun: a burst at the first collected target that is within the gun's arc.
#pragma once

#include "platform/core/core.h"

namespace motti {

class GatlingGunControl;
class TankControl;

class GatlingGunAI final : public Component {
 public:
  void TargetAnalysis();
  // Switches off the gun, its brain and its detector.
  void StopAI();

  Ref<GatlingGunControl> RefGatlingGunControl;
  Ref<TankControl> RefTankControl;  // the vehicle that carries it
  Ref<Object> Detection;
  Ref<Object> TargetMain;
  List<Ref<Object>> Targets;         // collected since the last burst
  float MaxAimAngleFromCenter = 45;  // degrees
  float AngleToTarget = 0;
  Vec3 StartRotation = kForward;  // the middle of the arc, on the ground
  Ref<Speaker> GatlingAudioSource;

 private:
  void Started() override;
  void CalcAngleToTarget(int targetnumber);
  Vec3 MiddleOfArc() const;
  void OpenFire();
  void DelayHoldFire();
  void GunRotationReset();
};

}  // namespace motti
