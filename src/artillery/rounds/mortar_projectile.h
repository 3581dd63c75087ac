// A mortar round. One that a crew fires at a known target does not fly its arc: it vanishes on the way up, and drops
// on the target's surroundings when its time has come.
#pragma once

#include "artillery/rounds/munition.h"
#include "platform/core/core.h"

namespace motti {

class MortarProjectile final : public Munition {
 public:
  const Template* ExplosionMortarDmgColPrefab = nullptr;
  Vec3 TargetPos = kZero;
  bool TargetPosSet = false;
  Ref<ModelView> Renderer;
  Ref<Trail> TrailRend;  // may be absent

 private:
  void Started() override;
  void Hit(const Contact& contact) override;
  void Burst() override;

  void SimulateTrajectory();
  void Sleep();
  void ActivateOverTargetArea();
  void SetVisible(bool visible);
};

}  // namespace motti
