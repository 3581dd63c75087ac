// Names the rifle of the player's side on its panel.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class MusketUI final : public Component {
 public:
  Ref<Text> Label(Side side) const { return BySide(side, MusketEnfield1853, MusketSpringfield1861); }

  Ref<Text> MusketEnfield1853;
  Ref<Text> MusketSpringfield1861;
};

}  // namespace motti
