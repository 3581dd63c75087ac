// The panel of the player's mortar, which shows how it is laid.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MortarControl;

class MortarUI final : public Singleton<MortarUI> {
 public:
  // Binds it to the mortar that the player stands at.
  void UpdateUI();
  void SoldiersManMortar();

  Ref<Text> Elevation;
  Ref<Text> Direction;
  Ref<MortarControl> RefMortarControl;

 private:
  void Frame() override;
};

}  // namespace motti
