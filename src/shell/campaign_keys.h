// The store holds one campaign for each side, told apart by the first letter of its keys.
#pragma once

#include <string>
#include <string_view>

#include "common/side.h"

namespace motti {

inline std::string CampaignKey(Side side, std::string_view stem) {
  return (side == Side::kFinnish ? "C" : "U") + std::string(stem);
}

}  // namespace motti
