// The store holds one campaign for each side, told apart by the first letter of its keys. The keys are part of the
// stored format, odd spellings included.
#pragma once

#include <string>
#include <string_view>

#include "common/side.h"
#include "platform/core/numbers.h"

namespace motti {

inline std::string CampaignKey(Side side, std::string_view stem) {
  return (side == Side::kFinnish ? "C" : "U") + std::string(stem);
}

// 1 once the side's campaign has been saved.
constexpr std::string_view SlotKey(Side side) { return side == Side::kFinnish ? "GameSavedCSA" : "GameSavedUSA"; }
constexpr std::string_view SaveTimeKey(Side side) { return side == Side::kFinnish ? "CSAveTime" : "USaveTime"; }

// 1 while the stronghold at that place in its first holder's list is the other side's.
inline std::string LostStrongholdKey(Side campaign, Side first_holder, int index, int sector) {
  return CampaignKey(campaign,
                     fmt::format("{}{}Sec{}", first_holder == Side::kFinnish ? "BaseF" : "BaseR", index, sector));
}

}  // namespace motti
