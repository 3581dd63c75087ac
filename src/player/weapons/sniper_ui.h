// Names the sniper rifle of the player's side on its panel.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SniperUI final : public Component {
 public:
  Ref<Text> Label(Side side) const { return BySide(side, WhitworthRifleScoped, MorganJamesRifleScoped); }

  Ref<Text> WhitworthRifleScoped;
  Ref<Text> MorganJamesRifleScoped;
};

}  // namespace motti
