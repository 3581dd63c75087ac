// A point of a railway, with its two neighbours. At the end of a line one of them is empty.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RailroadNavCol final : public Component {
 public:
  Ref<Object> RailNavNE;
  Ref<Object> RailNavSW;
};

}  // namespace motti
