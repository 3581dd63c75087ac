// The warmth of a camp fire: a trigger sphere that thaws the soldiers it meets, and cheers the idle ones.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CampFireDetect final : public Component {
 private:
  void Entered(Object& other) override;
};

}  // namespace motti
