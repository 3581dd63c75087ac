#include "shell/load_manager.h"

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "economy/build_manager.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/campaign_keys.h"
#include "shell/campaign_record.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/start_menu_control.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

constexpr int kHealthAfterAFall = 60;
constexpr int kMostHealth = 175;              // an infantryman's on Easy, healed in full
constexpr std::size_t kLongestSaveTime = 20;  // "12/31/2024 23:59", and room for more

// A number that no save writes reads as the nearest one that a save would: no count falls below 0, no skill goes
// beyond its cap either way, and what is not a number reads as absent.
void ReadRecord(const Store& store, Side side) {
  const float cap = SkillManager::Instance->MaxSkillCap;
  const std::string xp = CampaignKey(side, "Xp");
  VisitCampaignRecord(
      side, {[&](const std::string& key, int& field) { field = std::max(store.GetInt(key), 0); },
             [&](const std::string& key, float& field) {
               const float value = store.GetFloat(key);
               field = !std::isfinite(value) ? 0 : key == xp ? std::max(value, 0.0f) : std::clamp(value, -cap, cap);
             }});
}

void UnlockWeaponsOfRank(int rank) {
  const GameMainUI& hud = *GameMainUI::Instance;
  if (rank > 1) hud.OfficerWeaponsButton->Enable();
  if (rank > 3) hud.RepeaterButton->Enable();
  if (rank > 5) hud.SniperButton->Enable();
}

}  // namespace

void LoadManager::LoadGame(Side side) {
  const Store& store = Use<Store>();
  GameManager& game = *GameManager::Instance;
  const int mode = store.GetInt(CampaignKey(side, "Mode"));
  game.Mode = static_cast<Difficulty>(std::clamp(mode, 0, static_cast<int>(Difficulty::kElite)));
  const int branch = store.GetInt(CampaignKey(side, "ArmyBranchType"));
  const bool known = branch >= 0 && branch <= static_cast<int>(ArmyBranch::kSharpshooter);
  game.ArmyBranchType = known ? static_cast<ArmyBranch>(branch) : ArmyBranch::kUnset;
  ReadRecord(store, side);

  int& health = PlayerStats::Instance->Health;
  health = health <= 0 ? kHealthAfterAFall : std::min(health, kMostHealth);
  SkillManager& career = *SkillManager::Instance;
  career.Rank = std::clamp(career.Rank, 0, GameManager::kHighestRank);
  career.UpdateRank();
  UnlockWeaponsOfRank(career.Rank);

  if (!game.IsCampaign()) return;
  // By then the player has entered his sector.
  CallAfter<&LoadManager::LoadStrongholds>(0.5f);
  LoadConstructedStructures(side);
}

void LoadManager::UpdateLoadGameMenu() {
  const Store& store = Use<Store>();
  for (const Side side : kBothSides) {
    const StartMenuControl::SidePages& pages = StartMenuControl::Instance->PagesOf(side);
    const bool saved = HasSavedCampaign(side);
    pages.NoSavedGamesText->SetShown(!saved);
    pages.SavedGameName->SetShown(saved);
    pages.SavedGameInfo->Self().SetShown(saved);
    // As the campaign would load, and with no time longer than a save writes.
    const int rank = std::clamp(store.GetInt(CampaignKey(side, "Rank")), 0, GameManager::kHighestRank);
    const float xp = store.GetFloat(CampaignKey(side, "Xp"));
    std::string time = store.GetString(SaveTimeKey(side));
    if (time.size() > kLongestSaveTime) time.clear();
    SetCaption(*pages.SavedGameInfo,
               {"Rank: {} Xp: {} Time: {}", "Звание: {} Опыт: {} Время: {}", "Rango: {} Exp: {} Fecha: {}",
                "Rang: {} EP: {} Zeit: {}", "Arvo: {} Kok.: {} Aika: {}"},
               rank, std::isfinite(xp) ? std::max(xp, 0.0f) : 0, time);
  }
}

void LoadManager::RetrySameScene() { LoadScene("SandboxMain"); }

// The marks go by place in the lists, so all are read before any stronghold moves.
void LoadManager::LoadStrongholds() {
  if (!StrongholdManager::Instance) return;  // the battle is over already
  StrongholdManager& registry = *StrongholdManager::Instance;
  const int sector = WarManager::Instance->ActiveSector;
  for (const Side holder : kBothSides) {
    StrongholdsChangingFaction(holder).Clear();
    if (!HasSavedStrongholds(sector)) continue;
    const List<Ref<Object>>& held = registry.Strongholds(holder, sector);
    for (int index = 0; index < held.Count(); ++index) {
      if (Use<Store>().GetInt(LostStrongholdKey(PlayerSide(), holder, index, sector)) != 1) continue;
      StrongholdsChangingFaction(holder).Add(held[index]);
    }
  }
  for (const Side holder : kBothSides) {
    for (const Ref<Object> lost : StrongholdsChangingFaction(holder))
      HandOver(*lost->Get<StrongpointControl>(), EnemyOf(holder));
  }
  registry.CallAfter<&StrongholdManager::UpdateStrongholdCountUI>(1);
}

void LoadManager::HandOver(StrongpointControl& stronghold, Side taker) {
  stronghold.WithdrawGarrison();  // or it would take the place straight back
  // The place was taken before the save: a player who stands in it now has not taken it again.
  const bool player_near = std::exchange(stronghold.PlayerNear, false);
  stronghold.TakeControl(taker);
  stronghold.PlayerNear = player_near;
  stronghold.SpawnReinforcementsAtCamp(taker);
}

void LoadManager::LoadConstructedStructures(Side side) {
  const Store& store = Use<Store>();
  BuildManager& builder = *BuildManager::Instance;
  builder.SavedBuildCount = SavedBuildCount(side);
  Log(fmt::format("SavedBuildCount: {}", builder.SavedBuildCount));
  for (int entry = 0; entry < builder.SavedBuildCount; ++entry) {
    // The builder makes the template of its chosen number.
    builder.ActivePrefabNumber = store.GetInt(BuildTypeKey(side, entry));
    builder.LoadBuild(entry, builder.ActivePrefabNumber);
  }
}

}  // namespace motti
