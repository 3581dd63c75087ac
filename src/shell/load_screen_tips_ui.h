// The tips, of which the loading screen of a saved campaign shows one.
#pragma once

#include <string>

#include "platform/core/core.h"

namespace motti {

class LoadScreenTipsUI final : public Singleton<LoadScreenTipsUI> {
 public:
  List<std::string> Tips;
};

}  // namespace motti
