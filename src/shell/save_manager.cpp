/*
 * Copies the state of the running campaign into the store under keys that carry the player's own
 * side. SaveGame gathers the record, the position, the stocks and the strongholds, while
 * SaveConstructedStructures adds to a numbered log. These set values in the store; SaveToDisk is
 * the step that calls Store::Save, so it has to come after them.
 */
#include "shell/save_manager.h"

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "economy/build_manager.h"
#include "economy/res_manager.h"
#include "platform/input/display.h"
#include "platform/store/store.h"
#include "player/player_motor.h"
#include "shell/campaign_keys.h"
#include "shell/campaign_record.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

// Not the side that a traitor has gone over to.
Side OwnSide() { return GameManager::Instance->PlayerIsTraitor ? EnemyOf(PlayerSide()) : PlayerSide(); }

void SetInt(std::string_view stem, int value) { Use<Store>().SetInt(CampaignKey(OwnSide(), stem), value); }
void SetFloat(std::string_view stem, float value) { Use<Store>().SetFloat(CampaignKey(OwnSide(), stem), value); }

// Writes one float for each axis, with the axis letter between stem and number: "PlayerPos" gives
// PlayerPosX, PlayerPosY and PlayerPosZ, and "BuildPos" with number 7 gives BuildPosX7 and so on.
void SetVector(std::string_view stem, Vec3 value, std::string_view number = "") {
  for (int axis = 0; axis < 3; ++axis) SetFloat(fmt::format("{}{}{}", stem, "XYZ"[axis], number), value[axis]);
}

void SaveGameRecord() {
  const GameManager& game = *GameManager::Instance;
  SetInt("Mode", static_cast<int>(game.Mode));
  SetInt("MissionCurrent", game.MissionCurrent);
  SetInt("ArmyBranchType", static_cast<int>(game.ArmyBranchType));
  // Written when the sector is open and left alone otherwise, so a save does not take back an
  // unlock stored earlier.
  if (game.UnlockedSectors[3]) SetInt("SectorUnlocked3", 1);
  if (game.UnlockedSectors[4]) SetInt("SectorUnlocked4", 1);
  // These two go under bare keys, without a side, so the campaigns of both sides share them.
  Use<Store>().SetInt("VehiclesDestroyed", game.VehiclesDestroyed);
  Use<Store>().SetInt("PlanesDestroyed", game.PlanesDestroyed);
}

void SaveStocks() {
  const ResManager& stocks = *ResManager::Instance;
  SetFloat("Wood", stocks.Wood);
  SetFloat("Iron", stocks.Iron);
  SetFloat("Cotton", stocks.Cotton);
  SetFloat("Stone", stocks.Stone);
  SetFloat("Meat", stocks.Meat);
}

}  // namespace

void SaveManager::SaveGame() {
  if (!GameManager::Instance->IsCampaign()) return;
  Store& store = Use<Store>();
  store.SetInt(SlotKey(OwnSide()), 1);
  store.SetString(SaveTimeKey(OwnSide()), LocalTimeText("%-m/%-d/%Y %-H:%-M"));
  // The visitor gets one function for int fields and one for float fields; here both copy from the
  // field into the store.
  VisitCampaignRecord(OwnSide(), {[&](const std::string& key, int& field) { store.SetInt(key, field); },
                                  [&](const std::string& key, float& field) { store.SetFloat(key, field); }});
  SaveGameRecord();
  SetVector("PlayerPos", PlayerMotor::Instance->Position());
  SetFloat("PlayerRotY", PlayerMotor::Instance->Self().Heading());
  SaveStocks();
  SaveStrongholds();
}

void SaveManager::SaveToDisk() { QuickTextUI::Instance->SetText(Use<Store>().Save() ? "Saving..." : "Saving failed!"); }

void SaveManager::ClearSavedBases() {
  // Sets 15 sectors x 2 holders x 16 indices = 480 marks to 0. The bounds have to cover every
  // sector number and index that SaveStrongholds writes, or an old mark would survive into a new
  // campaign.
  for (int sector = 1; sector <= 15; ++sector) {
    for (const Side holder : kBothSides) {
      for (int index = 0; index <= 15; ++index)
        Use<Store>().SetInt(LostStrongholdKey(OwnSide(), holder, index, sector), 0);
    }
  }
}

// Numbering goes on from the stored count: with 4 entries in the log and 2 new structures, these
// become numbers 4 and 5, and the count becomes 6. The three lists run in parallel, so entry i of
// each describes the same structure.
void SaveManager::SaveConstructedStructures() {
  BuildManager& builder = *BuildManager::Instance;
  builder.SavedBuildCount = SavedBuildCount(OwnSide());
  for (int i = 0; i < builder.BuildTypeNr.Count(); ++i) {
    const std::string number = std::to_string(builder.SavedBuildCount++);
    SetInt("BuildTypeNr" + number, builder.BuildTypeNr[i]);
    SetVector("BuildPos", builder.BuildPos[i], number);
    SetVector("BuildRot", builder.BuildRot[i], number);
  }
  SetInt("SavedBuildCount", builder.SavedBuildCount);
  // Emptied so that a second call does not append the same structures again.
  builder.BuildTypeNr.Clear();
  builder.BuildPos.Clear();
  builder.BuildRot.Clear();
}

// A stronghold that nothing has happened to in this scene keeps the mark it has.
void SaveManager::SaveStrongholds() {
  const int sector = WarManager::Instance->ActiveSector;
  if (!HasSavedStrongholds(sector)) return;
  for (const Side holder : kBothSides) {
    const List<Ref<Object>>& strongholds = StrongholdManager::Instance->StartStrongholds(holder, sector);
    for (int index = 0; index < strongholds.Count(); ++index) {
      const StrongpointControl& stronghold = *strongholds[index]->Get<StrongpointControl>();
      if (!stronghold.HasChangedHands) continue;
      // Stores whether the holder now differs from the first one. A stronghold that was lost and
      // then retaken gets 0, which overwrites an earlier 1.
      Use<Store>().SetInt(LostStrongholdKey(OwnSide(), holder, index, sector),
                          stronghold.Faction != stronghold.FactionStart);
    }
  }
}

}  // namespace motti
