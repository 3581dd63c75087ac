// A warship's lookout for other ships. It collects enemies, or, while the player steers, friends for his escort.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladAI;
class IroncladControl;

class IroncladDetect final : public Component {
 public:
  Ref<IroncladControl> RefIroncladControl;
  Ref<IroncladAI> RefIroncladAI;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
