// The blow of a gun crew man's rammer, which hurts the enemy it touches.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficerAI;

class RammerToolDmgCol final : public Component {
 public:
  Ref<OfficerAI> FromOfficerAI;

 private:
  void Hit(const Contact& contact) override;
};

}  // namespace motti
