// A house keeps the player out of the cold until it is shot up or set on fire.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DestructionControl;

class HouseControl final : public Component {
 public:
  void HouseFireStart();

  Ref<DestructionControl> RefDestructionControl;
  List<Ref<ModelView>> HouseMeshes;
  Colour Black;  // the tint that fire gives them
  bool PlayerNear = false;

 private:
  void Started() override;
  Loop MainTimer();
  bool IsSound() const;
  void CheckPlayerNear();
  void LetPlayerOut();
  void StopSheltering();
  void HouseFireBlackMaterial();
};

}  // namespace motti
