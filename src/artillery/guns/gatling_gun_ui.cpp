/*
 * Binds the panel to the machine gun on ActiveCannon, which must be set before UpdateUI.
 */
#include "artillery/guns/gatling_gun_ui.h"

#include "artillery/artillery_manager.h"
#include "artillery/guns/gatling_gun_control.h"

namespace motti {

void GatlingGunUI::UpdateUI() {
  RefGatlingGunControl = ArtilleryManager::Instance->ActiveCannon->Get<GatlingGunControl>();
}

}  // namespace motti
