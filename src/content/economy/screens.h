// The economy's part of the battle screen.
#pragma once

namespace motti {

struct Battle;

// The hammer's panel, and the panels of bunkers, labourers and overseers.
void AddEconomyPanels(const Battle& battle);
// The build menus, which must be stocked, and the page of stocks.
void AddEconomyPages(const Battle& battle);

}  // namespace motti
