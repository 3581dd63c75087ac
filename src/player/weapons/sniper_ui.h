// Names the sniper rifle of the player's side on its panel.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SniperUI final : public Component {
 public:
  Ref<Text> WhitworthRifleScoped;
  Ref<Text> MorganJamesRifleScoped;

 private:
  void Started() override;
};

}  // namespace motti
