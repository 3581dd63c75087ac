/*
 * Feeds the two target lists of one pilot from whatever enters the detector. A ground detector
 * lists enemy tanks and soldiers, an air detector lists airplanes of another faction, and a pilot
 * whose side has no enemy gets nothing.
 */
#include "vehicles/aircraft/airplane_detect.h"

#include "common/tags.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/tanks/tank_ai.h"

namespace motti {

void AirplaneDetect::Entered(Object& other) {
  AirplaneAI& pilot = *RefAirplaneAI;
  const Side enemy = EnemyOf(pilot.Faction);
  if (enemy == Side::kNone) return;
  if (GroundAttackDetect) {
    const bool tank = other.HasTag(tags::kTank) && other.GetInParents<TankAI>()->Faction == enemy;
    if (tank || other.HasTag(tags::Soldier(enemy))) pilot.TargetsGround.AddOnce(other);
  } else if (other.HasTag(tags::kAirplane)) {
    // An airplane whose engine is off at the moment of entry goes to the ground list, even though
    // the air detector met it.
    const AirplaneAI& stranger = *other.GetInParents<AirplaneAI>();
    if (stranger.Faction == pilot.Faction) return;
    (stranger.RefAirplaneControl->EngineOn ? pilot.TargetsAir : pilot.TargetsGround).AddOnce(other);
  }
}

}  // namespace motti
