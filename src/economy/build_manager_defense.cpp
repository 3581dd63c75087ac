/*
 * A Finnish player asking for entry 23 gets the Finnish factory, and other requests go to the
 * menu's own list.
 */
#include "economy/build_manager_defense.h"

#include "economy/build_manager_ger.h"
#include "shell/game_manager.h"

namespace motti {

const Template* BuildManagerDefense::TemplateOf(int number) const {
  if (number == kFactoryEntry && PlayerSide() == Side::kFinnish) return BuildManagerGER::Instance->FactoryAxis;
  return MenuBuilder::TemplateOf(number);
}

}  // namespace motti
