// The brain of the men who carry no rifle: officers, flag bearers and gun crews. It fights with pistol, saber or
// rammer, marches on the side's objective, and sends a crew man to the post that his detector has claimed.
#pragma once

#include "infantry/foot_brain.h"
#include "platform/core/core.h"

namespace motti {

class OfficerAI final : public FootBrain {
 public:
  OfficerAI() : FootBrain(150) {}

  void MoveToFormtion(Object& formation) override;

  const Template* MusketProjectilePrefab = nullptr;
  // Damage volumes, hidden between blows. Only gun crews have a rammer.
  Ref<Object> SaberDmgCol;
  Ref<Object> RammerToolDmgCol;

 private:
  void SwitchedOn() override;
  void SwitchedOff() override;
  void Step() override;

  // Deciding.
  bool IsGunner() const;
  void StartMainTimer();
  Loop MainTimer();
  void Decide();
  void StrategicObjectiveCheck();
  void CavalryCallCheck();
  void CavalryCallStop();
  void TargetAnalysis();
  void RaycastTargetLineOfSight() override;
  void AttackTarget() override;
  void StopAttack();

  // Weapons.
  void OpenFire(const Clip* call);
  void DrawPistol(bool drawn);
  void FirePistol();
  void SaberAttack();
  void SwingSaber(bool swinging);
  void ArtilleristAttack();
  void SwingRammer(bool swinging);
};

}  // namespace motti
