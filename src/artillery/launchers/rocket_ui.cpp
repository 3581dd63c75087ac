/*
 * Tells the player which rocket stand he has and where it points. UpdateUI binds the panel to the
 * active cannon and picks the labels of its model. Frame then refreshes the heading, and does
 * nothing until a stand is bound.
 */
#include "artillery/launchers/rocket_ui.h"

#include "artillery/artillery_manager.h"
#include "artillery/launchers/rocket_control.h"
#include "infantry/soldier_manager.h"
#include "platform/ui/widgets.h"
#include "shell/captions.h"

namespace motti {

void RocketUI::UpdateUI() {
  // The active cannon must exist and be a rocket stand, because the result is read at once.
  RefRocketControl = ArtilleryManager::Instance->ActiveCannon->Get<RocketControl>();
  const bool soviet = RefRocketControl->UnionHaleType;
  CSATypeText->SetShown(!soviet);
  CSATypeRocketWeightText->SetShown(!soviet);
  UnionTypeText->SetShown(soviet);
  UnionTypeRocketWeightText->SetShown(soviet);
}

void RocketUI::SoldiersManMortar() { SoldierManager::Instance->ManCannon(); }

void RocketUI::Frame() {
  if (RefRocketControl) {
    // One caption in English, Russian, Spanish, German and Finnish, with the heading put in place
    // of the braces.
    SetCaption(*Direction, {"Direction : {}", "Направление: {}", "Dirección: {}", "Richtung: {}", "Suunta: {}"},
               FormatNumber(RefRocketControl->Self().Heading(), "0"));
  }
}

}  // namespace motti
