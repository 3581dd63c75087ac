// The parts that ships have in common, each built to a ship's plan.
#pragma once

#include "common/side.h"
#include "content/naval/ship_plans.h"
#include "platform/render/kit.h"

namespace motti::models {

struct Livery {
  Colour Hull;
  Colour Upperworks;
  Colour Deck;
  Colour Band;  // on the funnel
  Side Navy = Side::kNone;
};

// Hull, deck, bulwarks, helm, bridge, funnels and ensign: all that every ship has.
void BareShip(const Kit& kit, const ShipPlan& plan, const Livery& livery);
// A house with a door and a row of lit windows, or of portholes, and snow on its roof.
void Cabin(const Kit& kit, Colour colour, float floor, const Deckhouse& house, bool portholes = false);
// A small house with windows all round.
void Wheelhouse(const Kit& kit, Colour colour, Vec3 floor, Vec3 size);
// A pole with a yard, stayed to the deck.
void Mast(const Kit& kit, Colour colour, Vec3 foot, float top, float spread);
void Lifeboat(const Kit& kit, Vec3 keel);
void Ventilator(const Kit& kit, Colour colour, Vec3 foot);
void Crates(const Kit& kit, Vec3 floor);

}  // namespace motti::models
