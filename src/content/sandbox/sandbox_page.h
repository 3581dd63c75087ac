#pragma once

#include "content/screens/theme.h"

namespace motti {

// The start menu's page for setting up a sandbox battle, hidden. `play` starts the battle.
theme::Piece AddSandboxPage(const theme::Piece& screen, ui::Action play, ui::Action back);

}  // namespace motti
