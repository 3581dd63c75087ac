// Builds a whole warship from one row: hull and decks, crew seats, guns, cameras, sensors, effects and labels.
#pragma once

#include "content/naval/ship_plans.h"
#include "content/screens/theme.h"
#include "naval/ironclad_control.h"

namespace motti {

// Cruising speed is 2.7 x Power / Tonnes, in metres a second.
struct Seaworthiness {
  float Power;
  float Tonnes;
  float AngularDrag;
};

struct ShipClass {
  const char* Name;
  theme::Words TypeName;
  Side Navy;
  ShipKind Kind;
  const ShipPlan& Plan;
  const Model& Look;
  Seaworthiness Handling;
  bool IroncladControl::*Variant = nullptr;
  int Gunners = 2;  // seats
  int Mines = 6;
  int Marines = 0;
};

void BuildShip(Object& root, const ShipClass& row);

}  // namespace motti
