/*
 * Fills the stocks of the player's side at the start, then lets payments, daily yields and rations
 * move them. Started picks one source: the stored campaign, the opening stocks of a campaign
 * branch, or fixed larger stocks outside a campaign. Later calls work on the same public floats,
 * so each call of a production or ration method counts again. A changed stock reaches the page
 * only when ResourcesDisplayUpdate is called.
 */
#include "economy/res_manager.h"

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "shell/campaign_keys.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

constexpr float kDailyRation = 10;
constexpr int kLastProducingSector = 10;

}  // namespace

void ResManager::Started() {
  GameManager& game = *GameManager::Instance;
  // The transfer menu is tested first, as its path also calls LoadGame. Its flag is cleared so
  // that the next start does not come this way again.
  if (game.TransferMenuActivate) {
    LoadResources();
    LoadManager::Instance->LoadGame(game.PlayerSide());
    game.TransferMenuActivate = false;
  } else if (LoadManager::Instance->LoadingGame) {
    LoadResources();
  } else if (game.IsCampaign()) {
    SetCampaignStocks();
  } else {
    Wood = 4000;
    Iron = 2500;
    Cotton = 2500;
    // These three are added to what is already there, while the three above are overwritten.
    Stone += 2000;
    Oil += 1000;
    Meat += 1000;
  }
}

void ResManager::SetCampaignStocks() {
  const ArmyBranch branch = GameManager::Instance->ArmyBranchType;
  // The test relies on the order of ArmyBranch; a branch outside it leaves the stocks alone.
  // Infantry starting from empty stocks gets wood 40, iron 25, cotton 25, stone 20 and meat 10.
  if (branch < ArmyBranch::kInfantry || branch > ArmyBranch::kSharpshooter) return;
  const bool air_force = branch == ArmyBranch::kAirForce;
  Wood = branch == ArmyBranch::kInfantry || air_force ? 40 : 25;
  Iron = branch == ArmyBranch::kArtillery || air_force ? 40 : 25;
  Cotton = 25;
  Stone = air_force ? 30 : Stone + 20;
  Meat += 10;
}

void ResManager::LoadResources() {
  // A stock may be overdrawn, but what is not a number reads as absent.
  const auto stored = [](std::string_view name) {
    const float stock = Use<Store>().GetFloat(CampaignKey(PlayerSide(), name));
    return std::isfinite(stock) ? stock : 0;
  };
  Wood = stored("Wood");
  Iron = stored("Iron");
  Cotton = stored("Cotton");
  Stone = stored("Stone");
  Meat = stored("Meat");
}

bool ResManager::Pay(const Price& price) {
  // Another spender may have overdrawn a stock, which must not stand in the way of what needs none of it.
  const auto covers = [](float stock, float cost) { return cost == 0 || stock >= cost; };
  // Every stock is tested before the first is charged, so a refusal leaves no partial payment.
  // With wood at -5, a price of 10 iron alone can still be paid.
  if (!covers(Iron, price.Iron) || !covers(Wood, price.Wood) || !covers(Stone, price.Stone) ||
      !covers(Oil, price.Oil) || !covers(Cotton, price.Cotton) || !covers(Meat, price.Meat)) {
    return false;
  }
  Iron -= price.Iron;
  Wood -= price.Wood;
  Stone -= price.Stone;
  Oil -= price.Oil;
  Cotton -= price.Cotton;
  Meat -= price.Meat;
  return true;
}

void ResManager::ResourceProduction() {
  // Cleared before the sector test, so a sector without production shows zeros and not the
  // previous figures.
  CottonAmount = WoodAmount = IronAmount = 0;
  CottonProductionDaily = WoodProductionDaily = IronProductionDaily = 0;
  const int sector = WarManager::Instance->ActiveSector;
  if (sector < 1 || sector > kLastProducingSector) return;

  for (const Ref<Object>& held : StrongholdManager::Instance->Strongholds(PlayerSide(), sector)) {
    const StrongpointControl& stronghold = *held->Get<StrongpointControl>();
    // A stronghold counts for one good, by the first flag that is set. Two sawmills of factors 1
    // and 2 make WoodAmount 3, which at the default 10 adds 30 wood.
    if (stronghold.PlantationStronghold) {
      CottonAmount += stronghold.ProductionFactor;
    } else if (stronghold.SawMillStronghold) {
      WoodAmount += stronghold.ProductionFactor;
    } else if (stronghold.SupplyBaseStronghold) {
      IronAmount += stronghold.ProductionFactor;
    }
  }
  CottonProductionDaily = CottonAmount * PlantationProductionStd;
  WoodProductionDaily = WoodAmount * SawMillProductionStd;
  IronProductionDaily = IronAmount * SupplyBaseProductionStd;
  Cotton += CottonProductionDaily;
  Wood += WoodProductionDaily;
  Iron += IronProductionDaily;
}

void ResManager::DailyResources() {
  for (float* stock : {&Cotton, &Meat, &Wood, &Iron, &Stone, &Oil}) *stock += kDailyRation;
}

void ResManager::ResourcesDisplayUpdate() const {
  // The arguments fill the placeholders in order, so each language has to keep the sequence wood,
  // iron, stone, cotton, oil, meat. Only the shown figures are rounded.
  SetCaption(*GameMainUI::Instance->ResourcesText,
             {"Wood:  {}\nSteel:  {}\nStone:  {}\nCloth:  {}\nOil:  {}\nMeat:  {}",
              "Дерево:  {}\nСталь:  {}\nКамень:  {}\nТкань:  {}\nНефть:  {}\nМясо:  {}",
              "Madera:  {}\nAcero:  {}\nPiedra:  {}\nTela:  {}\nPetróleo:  {}\nCarne:  {}",
              "Holz:  {}\nStahl:  {}\nStein:  {}\nStoff:  {}\nÖl:  {}\nFleisch:  {}",
              "Puuta:  {}\nTerästä:  {}\nKiveä:  {}\nKangasta:  {}\nÖljyä:  {}\nLihaa:  {}"},
             RoundToInt(Wood), RoundToInt(Iron), RoundToInt(Stone), RoundToInt(Cotton), RoundToInt(Oil),
             RoundToInt(Meat));
}

}  // namespace motti
