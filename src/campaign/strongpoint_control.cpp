// Who holds a stronghold. How it raises its men is in strongpoint_garrison.cpp.
#include "campaign/strongpoint_control.h"

#include "campaign/orders_manager.h"
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "common/layers.h"
#include "economy/buildings/bunker_control.h"
#include "economy/buildings/bunker_manager.h"
#include "infantry/soldier_motor.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"

namespace motti {

// Expects the lists to be up to date with who came or went, so callers change them first. Lost
// references and dead men are dropped here before the count; an entry without a SoldierMotor
// stays.
void StrongpointControl::UpdateStrongpoint() {
  for (const Side side : kBothSides) {
    SoldiersNear(side).RemoveIf([](Ref<Object> man) {
      const Ref<SoldierMotor> body = man ? man->Get<SoldierMotor>() : nullptr;
      return !man || (body && body->Dead);
    });
  }
  const int finns = ConfederateSoldiersNear.Count();
  const int soviets = UnionSoldiersNear.Count();
  // An empty place keeps its holder. Without this return the ratio below would be 1, and the Finns
  // would take it.
  if (finns + soviets == 0) {
    ConfederateControlFactor = 0.5f;
    return;
  }
  // Whole-number division makes this a test of strength: 5 Finns to 3 Soviets give 1, 3 to 3 give
  // 1, and 2 to 3 give 0, which hands the place to the Soviets. The check for no Soviets avoids
  // dividing by zero.
  const int ratio = soviets == 0 ? 1 : finns / soviets;
  ConfederateControlFactor = ratio;
  const Side stronger = SideOf(ratio == 0);
  if (stronger != Faction) TakeControl(stronger);
}

void StrongpointControl::TakeControl(Side taker) {
  const Side loser = EnemyOf(taker);
  // Set before the rest, because HandOverBunkers, RewardPlayer and SettleAttack read the new
  // holder from it.
  Faction = taker;
  HasChangedHands = true;
  ShowFlagOf(taker);
  MapIconFlag(taker)->Show();
  MapIconFlag(loser)->Hide();

  // The lists are indexed by sector minus one, so a place with SectorNr 0 must not reach them.
  StrongholdManager& registry = *StrongholdManager::Instance;
  // A camp that counted for nobody does not count for its taker either.
  if (SectorNr >= 1 && SectorNr <= 11 && registry.Strongholds(loser, SectorNr).Remove(Self())) {
    registry.Strongholds(taker, SectorNr).AddOnce(Self());
  }
  registry.UpdateStrongholdCountUI();
  HandOverBunkers();

  if (PlayerNear && PlayerSide() == taker) {
    RewardPlayer();
  } else if (IsObjectiveOf(taker)) {
    SettleAttack();
  }
}

void StrongpointControl::NeutralControl() {
  ShowFlagOf(Side::kNone);
  QuickTextUI::Instance->SetText(StrongholdName + " Contested!");
}

void StrongpointControl::Started() {
  // Kept for the wording in RewardPlayer and for the tallies that WithdrawGarrison corrects. It
  // must be set before the place can change hands.
  FactionStart = Faction;
  if (PlantationStronghold) {
    PlantationIcon->Show();
  } else if (SawMillStronghold) {
    SawmillIcon->Show();
  } else if (SupplyBaseStronghold) {
    IronDepotIcon->Show();
  }
  StartGarrison();
}

void StrongpointControl::ShowFlagOf(Side holder) {
  for (const Side side : kBothSides) Flag(side)->SetShown(side == holder);
  NeutralFlag->SetShown(holder == Side::kNone);
}

void StrongpointControl::HandOverBunkers() {
  for (const Ref<Object> bunker : Bunkers) {
    BunkerControl& control = *bunker->Get<BunkerControl>();
    control.Faction = Faction;
    // The bunkers are emptied when the Soviets take over; SpawnInBunker lists none but Finns as
    // inside.
    if (Faction == Side::kSoviet) BunkerManager::Instance->TroopsLeaveFleeBunker(*bunker);
    control.EntryCollider->SetLayer(layers::BunkerEntry(Faction));
  }
}

bool StrongpointControl::IsObjectiveOf(Side side) const {
  return StrategyManager::Of(side)->ObjectivePrimary == Self();
}

void StrongpointControl::RewardPlayer() {
  PlayerStats& player = *PlayerStats::Instance;
  SkillManager::Instance->Xp += 100;
  ++player.StrongholdsConquered;
  if (!IsObjectiveOf(Faction)) {
    // A place that began as Soviet is "taken" by the Finns, and "retaken" when the Soviets win it
    // back.
    const bool first_time = FactionStart == EnemyOf(Faction);
    const char* news = Faction == Side::kFinnish ? (first_time ? " taken by the Axis!" : " retaken by the Axis!")
                                                 : (first_time ? " taken by the Soviet!" : " retaken by the Soviet!");
    QuickTextUI::Instance->SetHeadlineText(StrongholdName + news);
    return;
  }

  // Read first, because the success clears the order.
  const bool was_ordered = OrdersManager::Instance->OrderType == OrderKind::kAttack;
  StrategyManager::Of(Faction)->AttackSuccessful();
  if (!was_ordered) return;
  OrdersManager::Instance->AttackOrderComplete();
  ++player.OrdersCompleted;
}

// Its new holder has taken his objective without the player's help.
void StrongpointControl::SettleAttack() {
  const Side loser = EnemyOf(Faction);
  StrategyManager::Of(Faction)->AttackSuccessful();

  const bool encircled = loser == Side::kSoviet && WarManager::Instance->ActiveSector == sectors::kRaateRoad;
  // PlayerNear means here that the player belongs to the losers, because TakeControl sends a taker
  // who is present to RewardPlayer. While he is there no counterattack is planned. Otherwise the
  // odds are even, or 85 in 100 for Soviets who lose a place on the Raate road.
  if (!PlayerNear && random::Chance(encircled ? 0.85f : 0.5f)) {
    // Must be set before the plan, which answers the loss of this very place.
    StrategyManager::Of(loser)->StrongholdLost = Self();
    StrategyManager::Of(loser)->ArmyCounterAttackPlan();
  }

  OrdersManager& orders = *OrdersManager::Instance;
  if (PlayerSide() != loser || orders.OrderType != OrderKind::kDefend) return;
  if (PlayerNear) orders.AtDefendStronghold = true;
  orders.DefendOrderFailed();
}

}  // namespace motti
