// The panel with which the player gets on and off a reindeer sled.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SledUI final : public Singleton<SledUI> {
 public:
  void EnterSled();
  void ExitSled();

  Ref<Object> NearSledUI;
  Ref<Object> OperateSledUI;
};

}  // namespace motti
