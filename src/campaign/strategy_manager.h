// The high command of one army. Now and then it picks an enemy stronghold, which all its units then march on until
// the place falls or the attack is called off. It also strikes back after a loss, and takes the player's targets.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class OrdersManager;

class StrategyManager : public Component {
 public:
  static Ref<StrategyManager> Of(Side side);

  void ArmyAttackPlan();
  void PlayerArmyAttackPlan(Ref<Object> stronghold);
  void SelectStronghold();
  void SetNewObjective();
  void AttackSuccessful();
  // The answer to the loss of `StrongholdLost`.
  void ArmyCounterAttackPlan();
  void ArmyCounterAttack();
  void StopAttackAndRetreat();

  void NavalMapArmyAttackPlan();
  void NavalMapNavalAttackPlan();
  void TransferOrder();
  void TransferNewSectorConditionCheck();
  void TransferNewSectorOrder();
  // Both for the sectors 3 to 5.
  void TransferSector(int sector);
  void TransformPlayerToSector(int sector);

  const Side Faction;
  Ref<Object> ObjectivePrimary;    // the stronghold under attack
  Ref<Object> ObjectiveSecondary;  // the unit that called the cavalry
  Ref<Object> ObjectivePlanned;    // the target of the next attack
  Ref<Object> TransferToNewSectorStronghold;
  Ref<Object> StrongholdLost;
  bool InRetreat = false;
  Ref<Object> NavyObjectivePrimary;
  float ArmyAttackChanceFactor = 0;  // of planning an attack, every 6 to 8 s
  float AttackDuration = 0;          // seconds
  float RetreatDuration = 0;         // seconds, over all the retreats of the battle
  int StrongholdSelectAttempts = 0;

 protected:
  StrategyManager(Side side, float attack_chance) : Faction(side), ArmyAttackChanceFactor(attack_chance) {}

  bool LeadsPlayer() const;

 private:
  void Started() override;
  void SuitChanceToSector();
  Loop MainTimer();
  void ScheduleAttack(float delay);
  // Unless the player has an order already.
  void GiveAttackOrder(void (OrdersManager::*issue)(Ref<Object>), Ref<Object> target);
  void BeginAttack(Ref<Object> target);
  void EndAttack();
  Loop AttackTimer();
  Loop RetreatTimer();
  Ref<Object> DrawOwnStronghold(int sector) const;

  Ref<Object> last_planned_;  // outlasts ObjectivePlanned, so that the order for a dropped plan can be closed
};

class ConfederacyStrategyManager final : public StrategyManager {
 public:
  static inline Ref<ConfederacyStrategyManager> Instance;
  ConfederacyStrategyManager() : StrategyManager(Side::kFinnish, 0.03f) { Instance = this; }
};

class UnionStrategyManager final : public StrategyManager {
 public:
  static inline Ref<UnionStrategyManager> Instance;
  UnionStrategyManager() : StrategyManager(Side::kSoviet, 0.1f) { Instance = this; }

  void GrandGulfArmyAttackPlan();
  void SetGrandGulfObjective();

  Ref<Object> NavyWaypointPrimary;  // where the warships steer on generated ground
  Ref<Object> NavyLandMarinesPosition;
};

inline Ref<StrategyManager> StrategyManager::Of(Side side) {
  if (side == Side::kFinnish) return ConfederacyStrategyManager::Instance;
  return UnionStrategyManager::Instance;
}

}  // namespace motti
