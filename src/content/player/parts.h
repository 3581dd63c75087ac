// The steps in which the player is put together.
#pragma once

#include "content/screens/theme.h"

namespace motti {

struct Battle;

// Everything that he can hold, and the rules that work it.
void AddHandWeapons(const Battle& battle, Object& eyes);
// His skis and motorcycles.
void AddRides(Object& player);

// Whether he is free of any gun, helm or set-up rifle, and so can hold things.
bool HasFreeHands();
// Whether he also rides nothing, and neither sits nor lies.
bool IsOnHisFeet();
// A group for the tiles that seat him somewhere. It shows only on foot, so that he never holds two seats at once.
theme::Piece OffersOnFoot(const theme::Piece& parent);

// The panels of what he holds go on `held`.
void AddWeaponPanels(const Battle& battle, const theme::Piece& held);
// The tools menu, the stances, and what he is offered when he stands near it.
void AddPlayerPanels(const Battle& battle);

}  // namespace motti
