// Further plans of the high commands, for a scene to start: naval orders, and transfers of the player.
#include "campaign/bugle.h"
#include "campaign/camp_manager.h"
#include "campaign/orders_manager.h"
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "naval/navy_manager.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "shell/fade_black.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"

namespace motti {

void StrategyManager::NavalMapArmyAttackPlan() { ArmyAttackPlan(); }

// The target is the first entry of one fixed list: Flagships when the Finnish command plans,
// ListIroncladsCSN when the Soviet one does. The emptiness test has to stand before the look at
// ships[0]. An order that still stands is left alone.
void StrategyManager::NavalMapNavalAttackPlan() {
  OrdersManager& orders = *OrdersManager::Instance;
  const List<Ref<Object>>& ships =
      BySide(Faction, NavyManager::Instance->Flagships, NavyManager::Instance->ListIroncladsCSN);
  if (!LeadsPlayer() || orders.OrderStanding || ships.IsEmpty() || !ships[0]) return;
  NavyObjectivePrimary = ships[0];
  orders.IssueNavalMapNavyAttackOrder(NavyObjectivePrimary);
  orders.NewNavalOrderMarker(NavyObjectivePrimary);
}

// Between kSumma and kNaykkijarvi the goal is drawn afresh, and an empty draw clears
// ObjectivePlanned, so no order goes out. In other sectors the goal planned earlier is used as it
// is.
void StrategyManager::TransferOrder() {
  if (!LeadsPlayer()) return;
  const int sector = WarManager::Instance->ActiveSector;
  if (sector >= sectors::kSumma && sector <= sectors::kNaykkijarvi) ObjectivePlanned = DrawOwnStronghold(sector);
  if (!ObjectivePlanned) return;
  OrdersManager& orders = *OrdersManager::Instance;
  orders.IssueTransferOrderSameSector(ObjectivePlanned);
  orders.NewOrderMarker(ObjectivePlanned);
  orders.TransferStronghold = ObjectivePlanned;
}

void StrategyManager::TransferNewSectorConditionCheck() {
  const int sector = WarManager::Instance->ActiveSector;
  if (sector < sectors::kMuolajarvi || sector > sectors::kNaykkijarvi) return;
  // The Finnish command moves on when no enemy stronghold is left, the Soviet one already when a
  // single one is. With one left, 1 > 0 stops the Finns, while 1 > 1 lets the Soviets pass.
  if (StrongholdManager::Instance->Strongholds(EnemyOf(Faction), sector).Count() > BySide(Faction, 0, 1)) return;

  // The sectors are walked downwards, and from kMuolajarvi the walk wraps round to kNaykkijarvi.
  const int next = sector == sectors::kMuolajarvi ? sectors::kNaykkijarvi : sector - 1;
  GameMainUI::Instance->TransferToSectorUI(Faction, next)->Show();
  // The panel shown above stays up until TransferSector hides it five seconds later, so both must
  // get the same sector.
  CallAfter<&StrategyManager::TransferSector>(5, next);
  GameMainUI::Instance->FadeToBlack->Show();
  if (sector != sectors::kMuolajarvi) SoundBugle(&SoundClips::BugleAttention);
}

void StrategyManager::TransferNewSectorOrder() {
  if (WarManager::Instance->ActiveSector != sectors::kNaykkijarvi) return;
  TransferToNewSectorStronghold = DrawOwnStronghold(sectors::kPerkjarvi);
  if (Faction == Side::kSoviet) OrdersManager::Instance->NewOrderMarker(TransferToNewSectorStronghold);
  // StrongpointDetect compares this with the place that the player enters, and completes the
  // transfer when they match.
  OrdersManager::Instance->TransferStronghold = TransferToNewSectorStronghold;
}

void StrategyManager::TransferSector(int sector) {
  GameMainUI& hud = *GameMainUI::Instance;
  FadeBlack& fade = *hud.FadeToBlack->Get<FadeBlack>();
  fade.FadeToBlack = false;
  fade.Reset();
  hud.FadeToBlack->Show();
  hud.TransferToSectorUI(Faction, sector)->Hide();
  TransformPlayerToSector(sector);
  SkillManager::Instance->Xp += BySide(Faction, 50, 100);
  SkillManager::Instance->UpdateRank();
}

// The side needs at least one camp in the sector, since the first is taken. The player lands two
// units off it on both ground axes.
void StrategyManager::TransformPlayerToSector(int sector) {
  const Vec3 camp = CampManager::Instance->Camps(Faction, sector)[0]->Position();
  PlayerMotor::Instance->Self().SetPosition(camp + Vec3(2, 0, 2));
  const bool at_once = Faction == Side::kSoviet && sector == sectors::kMuolajarvi;
  StrongholdManager::Instance->CallAfter<&StrongholdManager::UpdateStrongholdCountUI>(at_once ? 0 : 1);
}

// Gives null when the side holds nothing there.
Ref<Object> StrategyManager::DrawOwnStronghold(int sector) const {
  const List<Ref<Object>>& held = StrongholdManager::Instance->Strongholds(Faction, sector);
  return held.IsEmpty() ? nullptr : random::Pick(held);
}

void UnionStrategyManager::GrandGulfArmyAttackPlan() {
  const List<Ref<Object>>& forts = StrongholdManager::Instance->Strongholds(Side::kFinnish, sectors::kSandbox);
  if (forts.IsEmpty()) return;
  ObjectivePlanned = forts[0];
  // A pending SetNewObjective would otherwise still fire beside the call scheduled here.
  Cancel<&StrategyManager::SetNewObjective>();
  CallAfter<&UnionStrategyManager::SetGrandGulfObjective>(5);

  OrdersManager& orders = *OrdersManager::Instance;
  // The attack is already scheduled at this point, so leaving here spares the player an order but
  // does not stop the plan. A player on the other side gets a defend order, unless his own command
  // has a target planned.
  if (orders.OrderStanding || (!LeadsPlayer() && Of(Side::kFinnish)->ObjectivePlanned)) return;
  LeadsPlayer() ? orders.IssueAttackOrder(ObjectivePlanned) : orders.IssueDefendOrder(ObjectivePlanned);
  orders.NewOrderMarker(ObjectivePlanned);
}

// This attack is never called off.
void UnionStrategyManager::SetGrandGulfObjective() {
  // ObjectivePlanned is read when the five seconds are over, so a change made meanwhile counts.
  ObjectivePrimary = ObjectivePlanned;
  QuickTextUI::Instance->SetHeadlineText(LeadsPlayer() ? "Capture or destroy Ft. Harbrook!" : "Defend Fort Harbrook!");
  Cancel<&StrategyManager::StopAttackAndRetreat>();
}

}  // namespace motti
