/*
 * Binds the keys of a stored campaign to the fields of the live singletons, and reads the few
 * store entries that need a check. VisitCampaignRecord hands each key with a reference to its
 * field to the visitor, so one walk serves for writing the fields out and for filling them in. The
 * tables hold stems, to which CampaignKey adds the side's letter. Changing a stem cuts the field
 * off from campaigns already stored. The singletons must exist before the walk.
 */
#include "shell/campaign_record.h"

#include "common/sectors.h"
#include "platform/store/store.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/campaign_keys.h"
#include "shell/game_manager.h"
#include "shell/time_manager.h"

namespace motti {

namespace {

// Pairs a key stem with a pointer to a member, so a table can be built before its owner exists.
// The owner is supplied during the walk.
template <class Owner, class Field>
using Stems = std::initializer_list<std::pair<std::string_view, Field Owner::*>>;

const Stems<TimeManager, int> kClock{{"GameMonths", &TimeManager::GameMonths},
                                     {"GameDays", &TimeManager::GameDays},
                                     {"GameHours", &TimeManager::GameHours},
                                     {"GameMinutes", &TimeManager::GameMinutes}};

const Stems<PlayerStats, int> kCondition{{"Health", &PlayerStats::Health},
                                         {"Kills", &PlayerStats::Kills},
                                         {"FriendlyKills", &PlayerStats::FriendlyKills},
                                         {"Deaths", &PlayerStats::Deaths},
                                         {"StrongholdsConquered", &PlayerStats::StrongholdsConquered},
                                         {"OrdersCompleted", &PlayerStats::OrdersCompleted}};

// These fields are all floats. Rank, an int, and Saber, with its odd key, are visited by hand
// below.
const Stems<SkillManager, float> kCareer{{"Xp", &SkillManager::Xp},
                                         {"Reputation", &SkillManager::Reputation},
                                         {"Patriotism", &SkillManager::Patriotism},
                                         {"Leadership", &SkillManager::Leadership},
                                         {"Musket", &SkillManager::Musket},
                                         {"Revolver", &SkillManager::Revolver},
                                         {"Reload", &SkillManager::Reload},
                                         {"Artillery", &SkillManager::Artillery},
                                         {"Aim", &SkillManager::Aim},
                                         {"HorseControl", &SkillManager::HorseControl},
                                         {"RidingSpeed", &SkillManager::RidingSpeed},
                                         {"Flying", &SkillManager::Flying},
                                         {"AirCombat", &SkillManager::AirCombat},
                                         {"GroundAttack", &SkillManager::GroundAttack},
                                         {"Engineering", &SkillManager::Engineering},
                                         {"Mechanic", &SkillManager::Mechanic},
                                         {"Metallurgy", &SkillManager::Metallurgy},
                                         {"Carpentry", &SkillManager::Carpentry},
                                         {"Sharpshooter", &SkillManager::Sharpshooter},
                                         {"Locomotive", &SkillManager::Locomotive}};

// These keys are used as they stand, without a side's letter, so both campaigns share one set of
// totals.
const Stems<GameManager, int> kTotals{{"TopRank", &GameManager::TopRank},
                                      {"TotalKills", &GameManager::TotalKills},
                                      {"TopKillStreak", &GameManager::TopKillStreak},
                                      {"TotalFriendlyKills", &GameManager::TotalFriendlyKills},
                                      {"TotalDeaths", &GameManager::TotalDeaths}};

}  // namespace

// Both functions of the visitor must be set, since calling an empty std::function throws.
void VisitCampaignRecord(Side side, const RecordVisitor& visit) {
  SkillManager& career = *SkillManager::Instance;
  for (const auto& [stem, field] : kClock) visit.Int(CampaignKey(side, stem), *TimeManager::Instance.*field);
  for (const auto& [stem, field] : kCondition) visit.Int(CampaignKey(side, stem), *PlayerStats::Instance.*field);
  visit.Int(CampaignKey(side, "Rank"), career.Rank);
  for (const auto& [stem, field] : kCareer) visit.Float(CampaignKey(side, stem), career.*field);
  // The stem "Saber" would give "CSaber" for the Finnish side, which is not the stored key, so
  // both keys are written out.
  visit.Float(side == Side::kFinnish ? "CSAber" : "USaber", career.Saber);
  for (const auto& [key, field] : kTotals) visit.Int(std::string(key), *GameManager::Instance.*field);
}

// Two runs of sector numbers, both ends included. The test relies on the order of the constants in
// sectors.
bool HasSavedStrongholds(int sector) {
  return (sector >= sectors::kSumma && sector <= sectors::kNaykkijarvi) ||
         (sector >= sectors::kRaateRoad && sector <= sectors::kAirWar);
}

bool HasSavedCampaign(Side side) { return Use<Store>().GetInt(SlotKey(side)) == 1; }

// Entry 0 of the Finnish log is "CBuildTypeNr0".
std::string BuildTypeKey(Side side, int entry) { return CampaignKey(side, fmt::format("BuildTypeNr{}", entry)); }

// Entries are looked up from 0 until one is missing or the stored count is reached. With a count
// of 5 and no entry 3, the result is 3, and entry 4 is left out even if it is there. A caller may
// therefore read each entry below the result without testing for it.
int SavedBuildCount(Side side) {
  const Store& store = Use<Store>();
  const int counted = store.GetInt(CampaignKey(side, "SavedBuildCount"));
  int count = 0;
  while (count < counted && store.Has(BuildTypeKey(side, count))) ++count;
  // A mismatch is logged and the shorter count is used; the store itself is not corrected here.
  if (count != counted) Log(fmt::format("the build log counts {} structures but holds {}", counted, count));
  return count;
}

}  // namespace motti
