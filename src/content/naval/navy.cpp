/*
 * Sets up both navies in a battle: the managers, the ships they can draw on or build, the mine
 * templates and the panels. The BuildManager must exist before AddNavy runs, because the mines are
 * written to its Instance.
 */
#include "content/naval/navy.h"

#include "content/naval/harbours.h"
#include "content/naval/ship_panels.h"
#include "content/naval/ships.h"
#include "content/scenes/battle.h"
#include "economy/build_manager.h"
#include "naval/ironclad_manager.h"
#include "naval/navy_manager.h"
#include "naval/shipyard.h"

namespace motti {
namespace {

using namespace templates;

// Both yards get the same figures; only the templates differ by side.
void StockShipyard(Shipyard& yard, Side side) {
  yard.Ironclad = {BySide(side, &kIroncladCSN, &kIroncladUnion), 110, 50};
  yard.SteamerGunboat = {BySide(side, &kSteamerGunboatCSN, &kSteamerGunboatUnion), 45, 40};
  yard.Steamer = {BySide(side, &kSteamerCSN, &kSteamerUnion), 15, 25};
  yard.MortarBarge = {BySide(side, &kMortarBargeCSN, &kMortarBargeUnion), 55, 20};
}

}  // namespace

void AddNavy(const Battle& battle) {
  battle.Managers.Add<IroncladManager>();
  NavyManager& navy = battle.Managers.Add<NavyManager>();
  navy.RubbleWoodPrefab = &kRubbleWood;
  navy.RubbleIronPrefab = &kRubbleIron;
  for (const Side side : kBothSides) {
    // A reference, so the lines below fill the manager's own slots. The slots go by number, and
    // both sides must keep the same order: ironclad, steamer gunboat, torpedo boat, gunboat.
    NavyManager::Reserves& reserves = navy.ReservesOf(side);
    reserves[0].Prefab = BySide(side, &kIroncladCSN, &kIroncladUnion);
    reserves[1].Prefab = BySide(side, &kSteamerGunboatCSN, &kSteamerGunboatUnion);
    reserves[2].Prefab = BySide(side, &kTorpedoBoatCSN, &kTorpedoBoatUnion);
    reserves[3].Prefab = BySide(side, &kGunboatCSN, &kGunboatUnion);
  }
  StockShipyard(battle.Managers.Add<ConfederacyNavyManager>(), Side::kFinnish);
  StockShipyard(battle.Managers.Add<UnionNavyManager>(), Side::kSoviet);
  BuildManager::Instance->TorpedoMineCSA = &kTorpedoMineCSA;
  BuildManager::Instance->TorpedoMineUnion = &kTorpedoMineUnion;
  AddShipPanels(battle);
}

}  // namespace motti
