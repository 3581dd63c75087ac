// What the player can build, with names, pictures and prices.
#pragma once

#include <span>

#include "content/screens/theme.h"
#include "economy/build_table.h"

namespace motti {

class Design;

struct Buildable {
  theme::Words Name;
  const ui::Picture* Icon;
  const Design* Look = nullptr;  // shown in place of the icon
};

struct MenuEntry {
  Buildable What;
  BuildRow::Entry Registered;  // null for a template of the menu's own
  Price Cost;
  const Template* Own = nullptr;
};

// In the order of their numbers.
std::span<const MenuEntry> DefenceMenu();
std::span<const MenuEntry> UnitMenu(Side side);
std::span<const Buildable> BuildTableButtons();

}  // namespace motti
