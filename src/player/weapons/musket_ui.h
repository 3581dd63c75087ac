// Names the rifle of the player's side on its panel.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MusketUI final : public Component {
 public:
  Ref<Text> MusketEnfield1853;
  Ref<Text> MusketSpringfield1861;

 private:
  void Started() override;
};

}  // namespace motti
