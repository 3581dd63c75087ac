/*
 * Raises the player's skills and experience for his hits and words the message that he sees. The
 * skill gain is a matter of chance, but the answer is not: a failed roll still tells the caller
 * that he flies or drives.
 */
#include "artillery/rounds/hit_credit.h"

#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "shell/messages.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

bool PractiseVehicleGunnery(float chance) {
  const PlayerMotor& player = *PlayerMotor::Instance;
  if (!player.Flying && !player.DrivingTank) return false;
  SkillManager& skills = *SkillManager::Instance;
  // Flying is tested first, so a player with both flags set practises ground attack.
  if (random::Chance(chance)) (player.Flying ? skills.GroundAttack : skills.TankWarfare) += skills.SkillGain;
  return true;
}

void CreditVehicleBlast(float chance) {
  if (!PractiseVehicleGunnery(chance)) return;
  SkillManager::Instance->Xp += 5;
  SkillManager::Instance->UpdateRank();
}

void LoseReputation() { SkillManager::Instance->Reputation -= SkillManager::Instance->SkillGain; }

// Once Destroyed is set, further hits on the wreck count as plain hits.
bool IsFatalHit(const TankControl& tank) { return !tank.Destroyed && tank.HP <= 0; }

void ShowTankHit(const TankControl& tank) {
  if (IsFatalHit(tank)) {
    ShowText("Unit Destroyed", "Цель уничтожена");
  } else {
    ShowText("Unit Hit", "Целевой удар");
  }
}

}  // namespace motti
