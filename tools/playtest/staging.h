// All that the tool knows of the rules: how to enter a battle, who the player is, and what to count.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace motti::playtest {

// Sets the game record as the menus would, and enters the scene. Fails on an unknown key.
void EnterBattle(Session& session, const std::string& scene, const std::map<std::string, int>& settings);

// The player's body; empty outside a battle.
Ref<Object> Player();
void PlacePlayer(Vec3 on_ground);
void TurnPlayerTo(Vec3 point);
// Gives the soldiers among these objects, or among their parents, the death a shot gives; the rest are left alone.
void KillSoldiers(const std::vector<Object*>& objects);

// Called after every frame, for what must be counted as it happens.
void WatchRules();
// The report's numbers about the battle.
Fields RuleFields();
// Says which bodies the report counts as lost, and where they are.
void LogLostBodies();

}  // namespace motti::playtest
