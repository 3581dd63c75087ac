// A stronghold or camp. It goes to the side with more infantry inside its volume, and raises a garrison for its
// holder as that side's losses in the sector mount.
#pragma once

#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SoldierMotor;

class StrongpointControl final : public Component {
 public:
  // Counts the men inside, and changes hands if the count says so. Ties go to the Finnish side.
  void UpdateStrongpoint();
  void TakeControl(Side taker);
  void ConfederateControl() { TakeControl(Side::kFinnish); }
  void UnionControl() { TakeControl(Side::kSoviet); }
  void NeutralControl();

  // `nr` is the soldier's place in his batch, which decides where he stands.
  void SpawnSoldier(Side side, int nr);
  void SpawnReinforcementsAtCamp(Side side);
  // Takes away the men that it began the scene with. Those it raised may be raised again elsewhere.
  void WithdrawGarrison();
  void RequestReinforcementToStronghold();
  void ManDefenses();
  void FortStandGround();

  List<Ref<Object>>& SoldiersNear(Side side) { return BySide(side, ConfederateSoldiersNear, UnionSoldiersNear); }
  Ref<Object>& Flag(Side side) { return BySide(side, ConfederateFlag, UnionFlag); }
  Ref<Object>& MapIconFlag(Side side) { return BySide(side, ConfederateMapIconFlag, UnionMapIconFlag); }

  std::string StrongholdName;
  int SectorNr = 0;
  int StrongholdNr = 0;
  bool CampType = false;
  bool CavalryCamp = false;
  bool LowPriority = false;         // an army that draws it as its target draws again
  bool LocatedInLouisiana = false;  // officers and riders march only on strongholds of their own region
  Ref<Object> UndergroundShelter;
  List<Ref<Object>> Bunkers;

  List<Ref<Object>> UnionSoldiersNear;  // the player too, while he is inside
  List<Ref<Object>> ConfederateSoldiersNear;
  bool PlayerNear = false;
  float ConfederateControlFactor = 0;  // Finns to each Soviet at the last count; 0.5 when nobody is inside
  Side Faction = Side::kNone;
  Side FactionStart = Side::kNone;
  bool HasChangedHands = false;  // in this scene

  Ref<Object> ConfederateFlag;
  Ref<Object> UnionFlag;
  Ref<Object> NeutralFlag;
  Ref<Object> ConfederateMapIconFlag;
  Ref<Object> UnionMapIconFlag;
  Ref<Object> OrderMarker;
  Ref<Object> MapOrderMarker;

  Ref<Object> PlantationIcon;
  Ref<Object> SawmillIcon;
  Ref<Object> IronDepotIcon;
  bool PlantationStronghold = false;
  bool SawMillStronghold = false;
  bool SupplyBaseStronghold = false;
  float ProductionFactor = 0;

  Ref<Object> SoldierFolder;  // the soldiers that the scene placed here
  const Template* SoldierSpawnPrefab = nullptr;
  Ref<Object> Soldier;  // the one spawned last
  int SpawnAmount = 12;
  List<Ref<Object>> DefensePositions;

 private:
  void SwitchedOn() override;
  void Started() override;

  // Changing hands.
  void ShowFlagOf(Side holder);
  void HandOverBunkers();
  bool IsObjectiveOf(Side side) const;
  void RewardPlayer();
  void SettleAttack();

  // The garrison. Whatever is not Finnish raises Soviets.
  Side Holder() const { return SideOf(Faction != Side::kFinnish); }
  void StartGarrison();
  void RandomTimerStart();
  Loop MainTimer();
  void Reinforce();
  int TallySector() const;
  int UnreplacedDead(Side side) const;
  bool IsBatchDue() const;
  List<Ref<Object>> SpawnBatch(Side side, int men);
  const Template* RollTemplate(Side side) const;
  void SpawnInBunker(Side side, Object& bunker);
  List<Ref<SoldierMotor>> PlayersMen();

  List<Ref<Object>> start_garrison_;
};

}  // namespace motti
