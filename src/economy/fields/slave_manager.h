// The player's orders to labourers: follow him, or go back to work.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SlaveManager final : public Singleton<SlaveManager> {
 public:
  void SlaveFollow();
  void SlavesStayWork();
  // Writes the record of `ActiveSlave` into a panel's labels, which stay as they are while there is none.
  void DescribeActive(Text& name, Text& value, Text& loyalty, Ref<Text> energy = nullptr) const;

  Ref<Object> ActiveSlave;  // the labourer he stands by
  List<Ref<Object>> SlavesFollowing;
};

}  // namespace motti
