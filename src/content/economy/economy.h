// Construction, stocks and labour in a battle.
#pragma once

namespace motti {

struct Battle;

// The managers, BuildManager with the templates of buildings among them, and the panels on the HUD.
void AddEconomy(const Battle& battle);
// Once every other part of the game has registered its templates.
void AddBuildMenus(const Battle& battle);

}  // namespace motti
