// The welding torch's panel.
#pragma once

#include "platform/core/core.h"

namespace motti {

class WeldingToolUI final : public Singleton<WeldingToolUI> {
 public:
  void WeldToolUseButtonClick();
  void WeldToolOn();
  void WeldToolOff();
  // Puts the torch away, and out.
  void UnEquipTool();

  Ref<Object> WeldTorchUI;
};

}  // namespace motti
