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
};

}  // namespace motti
