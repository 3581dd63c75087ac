/*
 * Sets up the player and the battle in two steps. Created places the player and, for a new game,
 * resets the count of built structures. Started then fades the menu music, loads a saved campaign
 * if one was asked for, and applies what depends on it: troop numbers, branch and winter.
 * LoadManager's two flags, LoadingGame and Transferring, decide which parts run.
 */
#include "shell/start_manager.h"

#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/horse_manager.h"
#include "player/standing_room.h"
#include "shell/campaign_keys.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/music_manager.h"

namespace motti {
namespace {

// The player's side fields this many more men, and the enemy this many fewer.
void ApplyTroopOffsets(GameManager& game) {
  const List<int> offsets{10, 0, -25, -50};  // by difficulty
  const int difficulty = static_cast<int>(game.Mode);
  if (!offsets.HasIndex(difficulty)) return;
  // On Hard, index 2, the player's side gets -25 and the enemy +25; on Easy the two get +10 and
  // -10.
  game.HardModeTroopDifference(game.PlayerSide()) = offsets[difficulty];
  game.HardModeTroopDifference(EnemyOf(game.PlayerSide())) = -offsets[difficulty];
}

}  // namespace

void StartManager::PlayerStartLocationSet() {
  if (UserPlayerSceneLoc) return;
  const GameManager& game = *GameManager::Instance;
  // Pilots use the first marker whatever the sector. The others index by the sector's number
  // itself: sector 3 takes entry 3, not entry 2.
  const Ref<Object> start = game.ArmyBranchType == ArmyBranch::kAirForce
                                ? PilotStartLocations(game.PlayerSide())[0]
                                : SectorStartLocations(game.PlayerSide())[game.StartSector];
  // A start marker may stand under a tree or by a wall; he starts beside it, with his eyes in the open.
  Player->SetPose(NearestStandingRoom(start->Position(), &*Player), FromHeading(start->Heading()));
}

void StartManager::Created() {
  const LoadManager& loader = *LoadManager::Instance;
  // A loaded game skips the start marker unless the player is being transferred.
  if (!loader.LoadingGame || loader.Transferring) PlayerStartLocationSet();
  // A new game begins its log of built structures at number 0 again.
  if (!loader.LoadingGame) Use<Store>().SetInt(CampaignKey(PlayerSide(), "SavedBuildCount"), 0);
}

void StartManager::Started() {
  GameManager& game = *GameManager::Instance;
  MusicManager::Instance->StartLoop<&MusicManager::VolumeFadeDown>();
  // Comes before the offsets and the branch, which read Mode and ArmyBranchType, because a save
  // holds both.
  if (LoadManager::Instance->LoadingGame) LoadManager::Instance->LoadGame(game.PlayerSide());
  // Created reads this flag, so it is cleared no earlier than here.
  LoadManager::Instance->Transferring = false;
  ApplyTroopOffsets(game);
  SetArmyBranch();
  game.Winter = Snowbound || game.BattleTerrainType() == TerrainType::kSnow;
}

void StartManager::SetArmyBranch() {
  const ArmyBranch branch = GameManager::Instance->ArmyBranchType;
  // Relies on the order of the enum's values from kInfantry to kSharpshooter.
  if (branch < ArmyBranch::kInfantry || branch > ArmyBranch::kSharpshooter) return;
  GameMainUI::Instance->MusketRifleMenuButton->Enable();
  // The engineer value is the mounted branch; the start menu shows the cavalry logos for it too.
  if (branch == ArmyBranch::kEngineer) HorseManager::Instance->SpawnPlayerHorse();
}

}  // namespace motti
