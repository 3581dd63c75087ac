/*
 * Takes HP from an airplane that enters the blast, by its distance from the centre and the
 * BlastRadius. ShotByPlayer affects only the message.
 */
#include "artillery/rounds/aa_cannon_shell_dmg_col.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "shell/messages.h"
#include "vehicles/aircraft/airplane_control.h"

namespace motti {

void AACannonShellDmgCol::Entered(Object& other) {
  if (!other.HasTag(tags::kAirplane)) return;
  AirplaneControl& airplane = *other.GetInParents<AirplaneControl>();
  airplane.HP -= BlastDamage(100, Distance(Position(), other.Position()), kNearestToMachine, BlastRadius);
  // Must follow the loss, so that the airplane works from its new HP.
  airplane.UpdateHP();
  if (ShotByPlayer) ShowText("Airplane Hit!", "Целевой удар");
}

}  // namespace motti
