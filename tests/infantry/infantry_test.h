/*
 * Fixture for tests with men on foot: it places them through the battle fixture and pins them
 * down, so that distances stay as a test sets them.
 */
#pragma once

#include "content/infantry/animals.h"
#include "content/infantry/officers.h"
#include "content/infantry/soldiers.h"
#include "content/infantry/specialists.h"
#include "infantry/soldier_motor.h"
#include "support/battle_test.h"

namespace motti {

class InfantryTest : public BattleTest {
 protected:
  // He does not stroll away.
  static SoldierMotor& Post(const Template& kind, float x, float z, float heading = 0) {
    SoldierMotor& body = *Place(kind, x, z, heading).Get<SoldierMotor>();
    body.MoveActivity = 0;
    body.RotationSpeedFactor = 0;
    return body;
  }

  // A row eastwards from x.
  static List<Ref<SoldierMotor>> PostRow(const Template& kind, int men, float x, float z, float heading = 0) {
    List<Ref<SoldierMotor>> row;
    // The men stand 2 m apart: three from x = 98 stand at 98, 100 and 102.
    for (int i = 0; i < men; ++i) row.Add(Post(kind, x + 2 * i, z, heading));
    return row;
  }

  // He stands there and does nothing.
  static SoldierMotor& PostDummy(float x, float z) { return Post(templates::kDoctorSoviet, x, z); }
};

}  // namespace motti
