/*
 * Enlists a soldier in two records at once: the commander's list and the man's own
 * commandingOfficer. Whoever has the latter set is refused, so that two commanders do not share a
 * man.
 */
#include "infantry/officers/officer_command_detect.h"

#include "common/tags.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/officers/officer_command_ai.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"

namespace motti {

void OfficerCommandDetect::Entered(Object& other) {
  if (!other.HasTag(tags::Soldier(SideOf(RefOfficerAI->Soviet))) || !IsLiveSoldier(other)) return;
  SoldierMotor& body = *other.Get<SoldierMotor>();
  if (body.commandingOfficer || body.HighRankOfficer || RefOfficerAI->Targets->Contains(other)) return;
  if (RefOfficerCommandAI->SoldiersUnderCommand.AddOnce(other)) body.commandingOfficer = RefOfficerAI->Self();
}

}  // namespace motti
