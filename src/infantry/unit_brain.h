// What the brains of soldiers, officers and riders have in common: a side, a list of enemies and a place to go.
#pragma once

#include <memory>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

// A formation hands its own list to its men, who keep sharing it after the formation has gone.
using SharedTargets = std::shared_ptr<List<Ref<Object>>>;

class UnitBrain : public Component {
 public:
  // What a target scan starts from, and the value it gives to the player and to the dead.
  static constexpr float kUnratedTarget = 1000;

  Side Faction = Side::kNone;
  bool CommandedByPlayer = false;
  Ref<Object> SoldierDetect;  // the child that collects enemies
  Ref<Object> DisplayText;    // the floating name

  // Metres from the player beyond which he is switched off, out of sight and in sight.
  float DisableRange = 0;
  float DisableRangeVisible = 0;

  Vec3 Waypoint = kZero;
  Vec3 RetreatPostion = kZero;
  float DistanceToObjectiveSqr = 0;
  bool StrongholdNear = false;
  Ref<Object> Stronghold;

  SharedTargets Targets = std::make_shared<List<Ref<Object>>>();
  List<Ref<Object>> TargetsToRemove;
  Ref<Object> TargetMain;
  float TargetDistance = kUnratedTarget;  // squared metres
  bool LineOfSight = false;               // from the last ray that met anything

  Ref<Object> MusketProjectile;  // the last bullet fired
};

}  // namespace motti
