/*
 * Plans, starts and ends the attacks of one side, its Faction. MainTimer rolls for a new attack;
 * the target waits in ObjectivePlanned until SetNewObjective passes it to BeginAttack, which makes
 * it ObjectivePrimary. An attack ends in AttackSuccessful or StopAttackAndRetreat, and both go
 * through EndAttack to clear the targets and timers. Both sides share the one standing order in
 * OrdersManager, so its state is checked before an order is given or withdrawn.
 */
#include "campaign/strategy_manager.h"

#include "campaign/bugle.h"
#include "campaign/orders_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

// Seconds. After this long, an ordered attack or a retreat has one chance in twenty to end, each second.
constexpr float kPatience = 180;

}  // namespace

void StrategyManager::ArmyAttackPlan() {
  // SelectStronghold counts on from this value, so it has to start each plan at zero.
  StrongholdSelectAttempts = 0;
  SelectStronghold();
  // No target was found: the sector is out of range, has no enemy strongholds, or offered nothing
  // worth attacking. MainTimer will roll again.
  if (!ObjectivePlanned) return;
  ScheduleAttack(60);

  OrdersManager& orders = *OrdersManager::Instance;
  if (LeadsPlayer()) {
    // The player's side gets an attack order. If the enemy is planning, the player is told to
    // defend the same place, but only if his own side has no attack planned and no order stands.
    GiveAttackOrder(&OrdersManager::IssueAttackOrder, ObjectivePlanned);
  } else if (!Of(EnemyOf(Faction))->ObjectivePlanned && !orders.OrderStanding) {
    orders.IssueDefendOrder(ObjectivePlanned);
    orders.NewOrderMarker(ObjectivePlanned);
  }
}

void StrategyManager::PlayerArmyAttackPlan(Ref<Object> stronghold) {
  // Drops the attack under way together with its two ways of timing out; otherwise the old timers
  // could end the new attack early.
  ObjectivePrimary = nullptr;
  StopLoop<&StrategyManager::AttackTimer>();
  Cancel<&StrategyManager::StopAttackAndRetreat>();
  ObjectivePlanned = stronghold;
  ScheduleAttack(30);
  GiveAttackOrder(&OrdersManager::IssueAttackOrder, stronghold);

  const bool as_headline = Faction == Side::kFinnish && GameManager::Instance->IsRussian();
  (as_headline ? ShowHeadline : ShowColorText)("Target set!", "пристреливать!");
}

void StrategyManager::SelectStronghold() {
  const int sector = WarManager::Instance->ActiveSector;
  // Leaves ObjectivePlanned untouched, as does an empty candidate list.
  if (sector < sectors::kSumma || sector > sectors::kAirWar) return;
  const List<Ref<Object>>& candidates = StrongholdManager::Instance->Strongholds(EnemyOf(Faction), sector);
  if (candidates.IsEmpty()) return;

  // The Soviets on the Raate road would sooner not attack at all than attack a place of no worth.
  const bool choosy = Faction == Side::kSoviet && sector == sectors::kRaateRoad;
  while (true) {
    ++StrongholdSelectAttempts;
    // In Summa, up to nine picks are tried for a place within 2500 of the player. From the tenth
    // attempt on, nothing new is drawn and the last pick stands, however far away, so the loop
    // cannot run forever.
    if (sector != sectors::kSumma || StrongholdSelectAttempts <= 9) {
      ObjectivePlanned = random::Pick(candidates);
      const float distance = Distance(ObjectivePlanned->Position(), PlayerMotor::Instance->PlayerPos);
      if (sector == sectors::kSumma && distance > 2500) continue;
    }
    if (!ObjectivePlanned || !ObjectivePlanned->Get<StrongpointControl>()->LowPriority) return;
    // A low-priority pick is drawn again until the third attempt, and then accepted. The choosy
    // side goes on to the fiftieth and then gives up, which leaves no target.
    if (StrongholdSelectAttempts >= (choosy ? 50 : 3)) break;
  }
  if (choosy) ObjectivePlanned = nullptr;
}

void StrategyManager::SetNewObjective() {
  // The target can be cleared during the delay. last_planned_ still knows it, so the order given
  // for it can be found and withdrawn; an order for any other stronghold is left alone.
  if (!ObjectivePlanned) {
    OrdersManager& orders = *OrdersManager::Instance;
    const bool its_order = orders.OrderType == (LeadsPlayer() ? OrderKind::kAttack : OrderKind::kDefend);
    if (orders.OrderStanding && its_order && orders.OrderMarkedStronghold == last_planned_) orders.ResetOrder();
    return;
  }
  const bool finnish = Faction == Side::kFinnish;
  if (!LeadsPlayer()) {
    ShowHeadline("Large enemy attack reported!",
                 finnish ? "сообщается о крупной атаке врага!" : "Сообщается о крупной атаке!");
  } else if (finnish) {
    ShowHeadline("Axis attack has begun!", "Финская атака началась");
  } else {
    ShowHeadline("Soviet attack has begun!", "Советская атака началась!");
  }
  BeginAttack(ObjectivePlanned);
}

void StrategyManager::AttackSuccessful() {
  // A reference into the target's component, so ObjectivePrimary must be set on entry. The name
  // and the order check below both need the target, which is why EndAttack comes after them.
  const std::string& name = ObjectivePrimary->Get<StrongpointControl>()->StrongholdName;
  const bool finnish = Faction == Side::kFinnish;
  ShowHeadline((finnish ? "Axis assault successful \n" : "Soviet assault successful \n") + name + " taken!",
               (finnish ? "Финский штурм успешен \n" : "Советский штурм успешен \n") + name + " взятый!");

  OrdersManager& orders = *OrdersManager::Instance;
  if (orders.OrderStanding && orders.OrderType == OrderKind::kAttack && LeadsPlayer() &&
      orders.OrderMarkedStronghold == ObjectivePrimary) {
    orders.ResetOrder();
  }
  EndAttack();
  SoundBugle(&SoundClips::BugleCeaseFiring);
}

void StrategyManager::ArmyCounterAttackPlan() {
  if (Faction == Side::kFinnish) Cancel<&StrategyManager::ArmyCounterAttack>();
  CallAfter<&StrategyManager::ArmyCounterAttack>(random::Int(20, 31));
}

void StrategyManager::ArmyCounterAttack() {
  if (!ObjectivePlanned || ObjectivePrimary) return;
  const bool finnish = Faction == Side::kFinnish;
  if (!LeadsPlayer()) {
    ShowHeadline("Enemy counter attack!", finnish ? "Вражеская контратака!" : "Контратака противника!");
  } else if (finnish) {
    ShowHeadline("Finnish counter attack has begun!", "Финская контратака началась!");
  } else {
    ShowHeadline("Soviet counter attack has begun!", "Советская контратака началась!");
  }
  BeginAttack(StrongholdLost);
  if (LeadsPlayer()) GiveAttackOrder(&OrdersManager::IssueCounterAttackOrder, StrongholdLost);
}

void StrategyManager::StopAttackAndRetreat() {
  // Clears ObjectivePlanned as well, so MainTimer is free to roll for the next attack even during
  // the retreat.
  EndAttack();
  InRetreat = true;
  StartLoop<&StrategyManager::RetreatTimer>();
  if (Faction == Side::kFinnish) {
    ShowHeadline("Axis attack failed", "Финская атака не удалась");
  } else {
    ShowHeadline("Soviet attack failed", "Советская атака не удалась");
  }
  SoundBugle(&SoundClips::BugleInRetreat);

  OrdersManager& orders = *OrdersManager::Instance;
  if (LeadsPlayer() && orders.OrderType == OrderKind::kAttack) orders.AttackStopRetreatOrder();
  // The failure of the enemy's attack is the success of the player's defence.
  if (!LeadsPlayer() && orders.OrderType == OrderKind::kDefend) orders.DefendOrderComplete();
}

void StrategyManager::Started() {
  StartLoop<&StrategyManager::MainTimer>();
  // Two seconds is less than the shortest first wait of MainTimer, so the sector's chance is in
  // place before the first roll.
  CallAfter<&StrategyManager::SuitChanceToSector>(2);
}

bool StrategyManager::LeadsPlayer() const { return PlayerSide() == Faction; }

// At Raate and Naykkijarvi it is the Finns who attack.
void StrategyManager::SuitChanceToSector() {
  const int sector = WarManager::Instance->ActiveSector;
  if (sector == sectors::kRaateRoad) ArmyAttackChanceFactor = BySide(Faction, 0.1f, 0.03f);
  if (sector == sectors::kNaykkijarvi) ArmyAttackChanceFactor = BySide(Faction, 0.1f, 0.05f);
}

Loop StrategyManager::MainTimer() {
  while (true) {
    co_await Seconds(random::Int(6, 9));
    // One attack at a time: no roll while a target is planned or under attack. With a chance of
    // 0.1, a plan comes after ten rolls on average.
    if (WarManager::Instance->ActiveSector == sectors::kAirWar || ObjectivePrimary || ObjectivePlanned) continue;
    if (random::Chance(ArmyAttackChanceFactor)) ArmyAttackPlan();
  }
}

void StrategyManager::ScheduleAttack(float delay) {
  last_planned_ = ObjectivePlanned;
  // Keeps a single start pending. If a 60 second plan were replaced after 40 seconds without this,
  // the old call would launch the new target 20 seconds later instead of after its own delay.
  Cancel<&StrategyManager::SetNewObjective>();
  CallAfter<&StrategyManager::SetNewObjective>(delay);
}

void StrategyManager::GiveAttackOrder(void (OrdersManager::*issue)(Ref<Object>), Ref<Object> target) {
  OrdersManager& orders = *OrdersManager::Instance;
  // A standing order blocks everything below, the timer included; the attack is then ended by the
  // delayed call that BeginAttack sets.
  if (orders.OrderStanding) return;
  (orders.*issue)(target);
  orders.NewOrderMarker(target);
  StartLoop<&StrategyManager::AttackTimer>();
}

void StrategyManager::BeginAttack(Ref<Object> target) {
  ObjectivePrimary = target;
  SoundBugle(LeadsPlayer() ? &SoundClips::BugleChargeShort : &SoundClips::BugleAttention);
  // Restarts the time limit, so that a call left from an earlier attack cannot cut this one short.
  // The new limit is 150 seconds plus a random part of at least 30.
  Cancel<&StrategyManager::StopAttackAndRetreat>();
  CallAfter<&StrategyManager::StopAttackAndRetreat>(150 + random::Int(30, 61));
}

void StrategyManager::EndAttack() {
  ObjectivePrimary = ObjectivePlanned = nullptr;
  AttackDuration = 0;
  // AttackTimer can reach this line itself through StopAttackAndRetreat, and so stops its own
  // loop.
  StopLoop<&StrategyManager::AttackTimer>();
  Cancel<&StrategyManager::StopAttackAndRetreat>();
}

Loop StrategyManager::AttackTimer() {
  while (true) {
    co_await Seconds(1);
    // The count starts with the order, not with the assault. After a 60 second wait it passes 180
    // about two minutes into the attack, and from then on the end comes after 20 more seconds on
    // average, unless the limit from BeginAttack falls first.
    if (++AttackDuration > kPatience && random::Chance(0.05f)) StopAttackAndRetreat();
  }
}

Loop StrategyManager::RetreatTimer() {
  while (true) {
    co_await Seconds(1);
    if (++RetreatDuration <= kPatience || !random::Chance(0.05f)) continue;
    InRetreat = false;
    // The loop has no exit of its own, so the end of the retreat must also stop it.
    StopLoop<&StrategyManager::RetreatTimer>();
  }
}

}  // namespace motti
