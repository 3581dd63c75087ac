/*
 * Runs an endless loop that waits SpawnTime seconds and then, if switched on and the chance
 * allows, drops one to a few riflemen ahead of the player. The switch is read after each wait, so
 * turning it on takes effect at the end of the current round.
 */
#include "infantry/spawn_units_manager.h"

#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"
#include "shell/war_manager.h"

namespace motti {

void SpawnUnitsManager::SpawnInfantry() {
  constexpr float kDropHeight = 25;
  const Object& player = PlayerMotor::Instance->Self();
  for (int left = random::Int(1, 4); left > 0; --left) {
    const Template* rifleman = SoldierManager::Instance->RiflemanPrefab(SideOf(!random::Chance(0.5f)));
    const int ahead = random::Int(50, 150);
    // The offsets are in the player's own frame, so the men land on the side he is facing.
    const Vec3 place = player.ToWorld({random::Int(-50, 50), kDropHeight, ahead});
    Soldier = Spawn(rifleman, AboveGround(place), FromHeading(random::Int(0, 360)));
    Soldier->Get<SoldierMotor>()->Sector = WarManager::Instance->ActiveSector;
    SpawnedUnits.Add(Soldier);
  }
}

void SpawnUnitsManager::Started() { StartLoop<&SpawnUnitsManager::MainTimer>(); }

Loop SpawnUnitsManager::MainTimer() {
  while (true) {
    co_await Seconds(SpawnTime);
    if (SpawnOn && random::Chance(SpawnFrequency)) SpawnInfantry();
  }
}

}  // namespace motti
