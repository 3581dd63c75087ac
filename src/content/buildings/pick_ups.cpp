/*
 * Builds pick-up sites as children of a parent object. A table turns a Goods value into a name, a
 * flag, a model and an amount, and one shared helper makes the site from that row. The two public
 * functions then add what sets them apart: a chance for a find, or daily production tied to a
 * building.
 */
#include "content/buildings/pick_ups.h"

#include <array>

#include "content/buildings/designs.h"
#include "economy/buildings/destruction_control.h"
#include "economy/res_found_control.h"
#include "platform/render/model_view.h"

namespace motti {

namespace {

struct GoodsKind {
  std::string_view Name;
  // A pointer to a member, so that one assignment in AddSite can set a different bool for each
  // kind.
  bool ResFoundControl::*Flag;
  const Model* Look;
  float Amount = 10;
};

// In the order of Goods.
constexpr std::array<GoodsKind, 8> kGoods{{
    {"Timber", &ResFoundControl::Wood, &models::kTimberStock},
    {"Oil", &ResFoundControl::Oil, &models::kOilStock},
    {"Cloth", &ResFoundControl::Cotton, &models::kClothStock},
    {"Iron", &ResFoundControl::Iron, &models::kIronStock},
    {"Coal", &ResFoundControl::Coal, &models::kCoalStock},
    {"Tobacco", &ResFoundControl::Tobacco, &models::kTobaccoStock},
    {"Dispatches", &ResFoundControl::XP, &models::kDispatchCase},
    {"Mail", &ResFoundControl::Patriotism, &models::kMailBag, 2},
}};

ResFoundControl& AddSite(Object& parent, Goods goods, Vec3 local_position) {
  // The enum value is the row number, so a new kind needs its row at the same place. A value past
  // the table makes at() throw.
  const GoodsKind& kind = kGoods.at(static_cast<size_t>(goods));
  auto& site = parent.AddChild(kind.Name, local_position).Add<ResFoundControl>();
  site.*kind.Flag = true;
  site.ResAmount = kind.Amount;
  site.MeshObjects.Add(site.Self().AddChild("Stock").Add<ModelView>(kind.Look).Self());
  return site;
}

}  // namespace

ResFoundControl& AddFind(Object& parent, Goods goods, Vec3 local_position, float chance) {
  ResFoundControl& find = AddSite(parent, goods, local_position);
  find.ResSpawnChance = chance;
  return find;
}

ResFoundControl& AddDailyStock(DestructionControl& building, Goods goods, Vec3 local_position) {
  ResFoundControl& site = AddSite(building.Self(), goods, local_position);
  site.DailyProduction = true;
  site.DestructionControl = true;
  // Links the stock to the building's state; the flag above is set along with it.
  site.RefDestructionControl = building;
  return site;
}

}  // namespace motti
