// The player's saber. Holding its button charges the swing, and releasing it strikes.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SaberToolControl final : public Singleton<SaberToolControl> {
 public:
  void SaberButtonDownClick();
  void SaberButtonUpClick();
  void Parry();
  void ResetParry();
  void CommandCharge();

  Ref<Animator> SaberAnimator;
  Ref<Object> SaberDmgCol;
  bool SaberButtonIsDown = false;
  float StrikingForce = 0.5f;  // 0.5..1.5

 private:
  void Frame() override;

  void DmgColOff() { SaberDmgCol->Hide(); }
  void EndMove(const char* move);
};

}  // namespace motti
