// A warship's lookout for enemy soldiers ashore.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladAI;
class IroncladControl;

class IroncladSoldierDetect final : public Component {
 public:
  Ref<IroncladControl> RefIroncladControl;
  Ref<IroncladAI> RefIroncladAI;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
