// The waters of a naval stronghold. It reports the warships that come and go.
#pragma once

#include "platform/core/core.h"

namespace motti {

class NavalStrongholdControl;

class NavalStrongholdDetect final : public Component {
 public:
  Ref<NavalStrongholdControl> RefNavalStrongholdControl;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
