// The buttons with which the player takes up, sets down, fires and drops an anti-tank rifle.
#pragma once

#include "platform/core/core.h"

namespace motti {

class L39LahtiUI final : public Singleton<L39LahtiUI> {
 public:
  void TakeL39Lahti();
  void PlaceL39Lahti();
  void CarryL39Lahti();
  void DropL39Lahti();
  void FireL39Lahti();

  Ref<Object> L39Lahti;  // last placed or dropped
  Ref<Button> FireButton;
  Ref<Text> Name;

 private:
  // Replaces the carried model by a rifle on the ground, that far ahead of him.
  void SetDown(float metres);
  void ReadyToFire();
};

}  // namespace motti
