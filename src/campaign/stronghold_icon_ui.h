// A stronghold's icon on the map. A tap makes it the army's next target, or that of a barrage called by radio.
#pragma once

#include "platform/core/core.h"

namespace motti {

class StrongholdIconUI final : public Component {
 public:
  Ref<Object> Stronghold;

 private:
  void Pressed() override;
  void CallBarrage() const;
};

}  // namespace motti
