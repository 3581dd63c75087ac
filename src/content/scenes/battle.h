// What every battle scene holds: the managers, the player and his screen. A scene calls BeginBattle, and then adds its
// ground, its sectors, and whatever stands on them.
#pragma once

#include "content/screens/theme.h"
#include "platform/core/core.h"

namespace motti {

class GameMainUI;

// What each part of the game hangs its managers and panels on.
struct Battle {
  Object& Managers;    // always active
  Object& Player;      // his body
  theme::Piece Veils;  // under the HUD, for sights and other overlays
  theme::Piece Hud;    // hidden by the verdict and by the open map
  theme::Piece Pages;  // over the HUD, and stays
  // Messages and notices: over the pages and the black of the fade, but hidden with the HUD.
  theme::Piece Notices;
  GameMainUI& Ui;
};

Battle BeginBattle();

// The volume that makes a sector the active one. It reaches from under the ground to above any airplane.
Object& AddSector(int number, Vec2 centre, Vec2 size);

}  // namespace motti
