// A stronghold or camp. It goes to the side with more infantry inside its volume, and raises a garrison for its
// holder as that side's losses in the sector mount.
#pragma once

#include <string>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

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
  void RequestReinforcementToStronghold();
  void ManDefenses();
  void FortStandGround();

  List<Ref<Object>>& SoldiersNear(Side side) { return BySide(side, ConfederateSoldiersNear, UnionSoldiersNear); }
  List<Ref<Object>>& SoldiersMissing(Side side) {
    return BySide(side, ConfederateSoldiersMissing, UnionSoldiersMissing);
  }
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
  List<Ref<Object>> UnionSoldiersMissing;  // found dead or gone by a count
  List<Ref<Object>> ConfederateSoldiersMissing;
  bool PlayerNear = false;
  float ConfederateControlFactor = 0;  // Finns to each Soviet at the last count; 0.5 when nobody is inside
  Side Faction = Side::kNone;
  Side FactionStart = Side::kNone;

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
};

}  // namespace motti
