// The managers of construction, stocks and labour, and their part of the battle screen.
#pragma once

#include "platform/parts.h"

namespace motti {

namespace theme {
class Piece;
}

// With the templates of buildings and fields. Other topics register their own with BuildManager afterwards.
void AddEconomy(Object& managers);
// Once every topic has registered its templates.
void StockBuildMenus();

// The hammer's panel and the panels of bunkers and labourers, which belong under any page.
void AddEconomyPanels(const theme::Piece& hud);
// The build menus and the page of stocks. The menus must be stocked.
void AddEconomyPages(const theme::Piece& hud);

}  // namespace motti
