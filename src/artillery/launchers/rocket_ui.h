// The panel of the player's rocket stand, which names its model and shows its heading.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RocketControl;

class RocketUI final : public Singleton<RocketUI> {
 public:
  // Binds it to the stand that the player stands at.
  void UpdateUI();
  void SoldiersManMortar();

  Ref<Text> Direction;
  Ref<Object> CSATypeText;
  Ref<Object> CSATypeRocketWeightText;
  Ref<Object> UnionTypeText;
  Ref<Object> UnionTypeRocketWeightText;
  Ref<RocketControl> RefRocketControl;

 private:
  void Frame() override;
};

}  // namespace motti
