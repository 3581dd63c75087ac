// The fields that a campaign saves and loads as they are, each with its key. Saving and loading walk the same list.
#pragma once

#include <functional>
#include <string>

#include "common/side.h"

namespace motti {

struct RecordVisitor {
  std::function<void(const std::string& key, int& field)> Int;
  std::function<void(const std::string& key, float& field)> Float;
};

// The clock, the player's condition and counters, his career and his totals.
void VisitCampaignRecord(Side side, const RecordVisitor& visit);

// Only the fixed maps keep their strongholds between battles.
bool HasSavedStrongholds(int sector);

bool HasSavedCampaign(Side side);

// The side's build log's count, but no more than the entries that it holds: its first entry missing ends it.
int SavedBuildCount(Side side);
std::string BuildTypeKey(Side side, int entry);

}  // namespace motti
