// The player's orders to labourers: follow him, or go back to work.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SlaveManager final : public Singleton<SlaveManager> {
 public:
  void SlaveFollow();
  void SlavesStayWork();

  Ref<Object> ActiveSlave;  // the labourer he stands by
  List<Ref<Object>> SlavesFollowing;
};

}  // namespace motti
