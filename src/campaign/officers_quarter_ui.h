// The panel of the officers' quarters, which leads to the transfer menu of the player's side.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficersQuarterUI final : public Singleton<OfficersQuarterUI> {
 public:
  void TransferButtonClick();

  Ref<Object> OfficersQuarterMainUI;
};

}  // namespace motti
