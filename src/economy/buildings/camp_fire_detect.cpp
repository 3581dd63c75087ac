/*
 * Restores the warmth of any soldier who enters; idle ones may also turn to the fire, and gain 20
 * morale if they have 60 or less, so 60 becomes 80.
 */
#include "economy/buildings/camp_fire_detect.h"

#include "common/tags.h"
#include "infantry/soldier_motor.h"

namespace motti {

void CampFireDetect::Entered(Object& other) {
  if (tags::SideOfSoldier(other.GetTag()) == Side::kNone) return;
  SoldierMotor& soldier = *other.Get<SoldierMotor>();
  soldier.TemperatureFactor = 1;
  if (soldier.Opmode != SoldierOpmode::kIdle) return;
  if (random::Unit() > 0.4f) other.FaceAlong(Level(Position() - other.Position()));
  if (soldier.Morale <= 60) soldier.Morale += 20;
}

}  // namespace motti
