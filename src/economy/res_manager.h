// The stocks of the player's side: what it starts with, what its strongholds produce each day, and the page that shows
// them. Spenders and givers change the stocks directly.
#pragma once

#include "economy/price.h"
#include "platform/core/core.h"

namespace motti {

class ResManager final : public Singleton<ResManager> {
 public:
  // Takes the whole price and tells so, or takes nothing if any stock is short.
  bool Pay(const Price& price);

  // A day's yield of the strongholds that the side holds in the active sector.
  void ResourceProduction();
  // The daily ration: ten of everything.
  void DailyResources();
  void ResourcesDisplayUpdate() const;
  // From the side's stored campaign. Oil is not stored.
  void LoadResources();

  float Wood = 0;
  float Iron = 0;    // shown as steel
  float Stone = 0;   // also the ships' coal
  float Cotton = 0;  // shown as cloth
  float Oil = 0;
  float Meat = 0;

  // A day's yield for each unit of a stronghold's production factor.
  float PlantationProductionStd = 10;
  float SawMillProductionStd = 10;
  float SupplyBaseProductionStd = 10;
  // The last day's summed factors, and what they yielded.
  float CottonAmount = 0;
  float WoodAmount = 0;
  float IronAmount = 0;
  float CottonProductionDaily = 0;
  float WoodProductionDaily = 0;
  float IronProductionDaily = 0;

 private:
  void Started() override;
  void SetCampaignStocks();
};

}  // namespace motti
