/*
 * Checks the clock every 15 seconds and, at the production hour of a campaign, puts one tank in
 * the yard. The cooldown keeps later checks in that hour from making more, and a factory below the
 * service hit points makes none.
 */
#include "economy/buildings/factory_control.h"

#include "common/sectors.h"
#include "economy/build_manager_ger.h"
#include "economy/build_manager_rus.h"
#include "economy/buildings/destruction_control.h"
#include "platform/physics/physics.h"
#include "shell/game_manager.h"
#include "shell/time_manager.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {

namespace {

constexpr int kProductionHour = 8;
constexpr float kCooldown = 120;
constexpr float kIdleDayChance = 0.0066f;
constexpr float kYardLength = 16;

}  // namespace

void FactoryControl::SwitchedOn() { RestartLoop<&FactoryControl::MainTimer>(); }

Loop FactoryControl::MainTimer() {
  while (true) {
    co_await Seconds(15);
    CheckTime();
  }
}

void FactoryControl::CheckTime() {
  if (TimeManager::Instance->GameHours != kProductionHour || ProductionCooldown) return;
  // Set before production is tried, so an idle day or a ruined factory uses up the cooldown too.
  ProductionCooldown = true;
  CallAfter<&FactoryControl::ProductionCooldownFalse>(kCooldown);
  StartProduction();
}

void FactoryControl::ProductionCooldownFalse() { ProductionCooldown = false; }

void FactoryControl::StartProduction() {
  // The roll is for an idle day, so success means no tank.
  if (GameManager::Instance->IsCampaign() && !random::Chance(kIdleDayChance)) SpawnTank();
}

void FactoryControl::SpawnTank() {
  if (!RefDestructionControl) return;
  if (RefDestructionControl->HP < DestructionControl::kServiceHP) {
    Destroyed = true;
    return;
  }
  // The kinds are fixed places in the two menus' lists, 2 and 3, so reordering a menu changes what
  // its factories make.
  const Template* kind = Axis ? BuildManagerGER::Instance->FactoryTank() : BuildManagerRUS::Instance->FactoryTank();
  Tank = Spawn(kind, AboveGround(Self().ToWorld(kForward * kYardLength)));
  // The template needs a TankMotor on itself or a child, as the result is used unchecked.
  Tank->GetInChildren<TankMotor>()->Sector = sectors::kSandbox;
}

}  // namespace motti
