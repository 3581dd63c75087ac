/*
 * Steps GameManager's StartSector through a list of seven fronts and takes the player to the
 * chosen one. Both arrow handlers go through ChooseFront, which clamps the number and then
 * repaints the menus of both sides from it. PlayButtonClick reads the same number and either loads
 * another scene or moves the player within the main map.
 */
#include "campaign/transfer_menu_ui.h"

#include "campaign/officers_quarter_ui.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/campaign_keys.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/save_manager.h"
#include "shell/start_manager.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

// The position gives the front number, counted from 1. The first four agree with motti::sectors,
// which lets IsOnMainMap take a front; after that they part: Raate Road is front 5 here but sector
// 8 there.
constexpr std::array kFronts{"Summa", "Galitsina", "Muolajarvi", "Perkjarvi", "Raate Road", "Tolvajarvi", "Air War"};
constexpr int kLastFront = kFronts.size();

// The career goes along by way of the store.
void CarryCampaignOver() {
  if (!GameManager::Instance->IsCampaign()) return;
  SaveManager::Instance->SaveGame();
  LoadManager::Instance->LoadingGame = LoadManager::Instance->Transferring = true;
}

}  // namespace

void TransferMenuUI::UpdateStartSectorDisplay() {
  const int front = GameManager::Instance->StartSector;
  for (const Side side : kBothSides) {
    const Menu& menu = MenuOf(side);
    // Outside 1 to 7 the old name stays, since at() would throw.
    if (front >= 1 && front <= kLastFront) menu.StartSectorDisplay->SetText(kFronts.at(front - 1));
    menu.StartSectorDownButton->Get<Button>()->SetEnabled(front > 1);
    menu.StartSectorUpButton->Get<Button>()->SetEnabled(front < kLastFront);
    for (int i = 0; i < menu.SectorSelectTex.Count(); ++i) menu.SectorSelectTex[i]->SetShown(i == front - 1);
  }
}

void TransferMenuUI::StartSectorUpClick() { ChooseFront(GameManager::Instance->StartSector + 1); }

void TransferMenuUI::StartSectorDownClick() { ChooseFront(GameManager::Instance->StartSector - 1); }

void TransferMenuUI::PlayButtonClick() {
  const int front = GameManager::Instance->StartSector;
  const bool on_main_map = WarManager::Instance->ActiveSector <= sectors::kPerkjarvi;
  const bool to_main_map = sectors::IsOnMainMap(front);
  const bool leaves_scene = to_main_map ? !on_main_map : front <= kLastFront;
  if (leaves_scene) CarryCampaignOver();
  Use<Store>().SetInt(CampaignKey(PlayerSide(), "StartSector"), front);
  // Comes after both the campaign save and the StartSector entry, so that neither misses the
  // write.
  SaveManager::Instance->SaveToDisk();

  if (leaves_scene) {
    // The other fronts follow the five menus in the list of scenes.
    to_main_map ? LoadScene("GameMain") : LoadScene(front + 1);
    return;
  }
  const List<Ref<Object>>& starts = StartManager::Instance->SectorStartLocations(PlayerSide());
  if (starts.HasIndex(front)) PlayerMotor::Instance->Self().SetPosition(starts[front]->Position());
  // A main map front that gets this far implies the main map is loaded, so this return matters
  // only for a number above kLastFront.
  if (!on_main_map) return;
  MenuOf(PlayerSide()).MainUI->Hide();
  OfficersQuarterUI::Instance->OfficersQuarterMainUI->Hide();
}

void TransferMenuUI::ChooseFront(int front) {
  GameManager::Instance->StartSector = std::clamp(front, 1, kLastFront);
  UpdateStartSectorDisplay();
}

}  // namespace motti
