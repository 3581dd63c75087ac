/*
 * Builds up throwing force while a button is held and spawns the grenade on release.
 * GrenadeButtonDown starts the timer, and each of the release methods ends it through Throw with
 * its own prefab.
 */
#include "player/weapons/hand_grenade_tool_control.h"

#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/weapons/hand_grenade.h"
#include "shell/game_manager.h"

namespace motti {

void HandGrenadeToolControl::GrenadeButtonDown() {
  PlayerTools::Instance->Musket->Hide();
  // Grows by 0.05 each tenth of a second and is held between 0.5 and 1 in Throw: a quick tap
  // throws at 0.5, and about 1.2 seconds give full force.
  GrenadeThrowForce = 0.4f;
  StartLoop<&HandGrenadeToolControl::ThrowForceTimer>();
}

void HandGrenadeToolControl::GrenadeButtonUp() { Throw(GrenadePrefab(PlayerSide())); }

void HandGrenadeToolControl::GrenadeButtonUpMolotov() {
  Throw(MolotovPrefab);
  // Throw has just put the new bottle in Grenade, so this must come after it.
  Grenade->Get<HandGrenade>()->ShotByPlayer = true;
}

void HandGrenadeToolControl::ATGrenadeButtonUp() { Throw(ATGrenadePrefab(PlayerSide())); }

void HandGrenadeToolControl::ATGrenadeSpecialButtonUp() {
  Throw(PlayerSide() == Side::kFinnish ? SatchelChargeATGrenadeFINPrefab : nullptr);
}

Loop HandGrenadeToolControl::ThrowForceTimer() {
  while (true) {
    co_await Seconds(0.1f);
    GrenadeThrowForce += 0.05f;
  }
}

void HandGrenadeToolControl::Throw(const Template* kind) {
  const PlayerTools& tools = *PlayerTools::Instance;
  if (tools.ActiveTool == Tool::kRifle) tools.Musket->Show();
  // Stops before the test for a prefab, or the force would go on growing after a release that
  // throws nothing.
  StopLoop<&HandGrenadeToolControl::ThrowForceTimer>();
  if (!kind) return;

  const PlayerMotor& player = *PlayerMotor::Instance;
  const Object& head = *player.Head;
  const Vec3 angles = head.Angles();
  // Thrown 40 degrees above his line of sight.
  Grenade = Spawn(kind, head.ToWorld({0.3f, 0, 0.8f}), FromAngles(angles.x - 40, angles.y, 0));
  // Running adds up to a fifth: a `v` of 0.5 gives 1.1, and 1 or more gives 1.2.
  const float run_up = 1 + Clamp(player.v * 0.2f, 0, 0.2f);
  Grenade->Get<Body>()->AddLocalForce(kForward * (random::Int(800, 1000) * Clamp(GrenadeThrowForce, 0.5f, 1) * run_up));
}

}  // namespace motti
