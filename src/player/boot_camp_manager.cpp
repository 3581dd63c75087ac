/*
 * Hides a range's panel on request, and at the start marks both ranges completed and hides
 * whichever of the six camp and marker objects are set.
 */
#include "player/boot_camp_manager.h"

#include "shell/game_main_ui.h"

namespace motti {

void BootCampManager::DisableShootingRange() { GameMainUI::Instance->ShootingRangeUI->Hide(); }

void BootCampManager::DisableArtilleryRange() { GameMainUI::Instance->ArtilleryRangeUI->Hide(); }

void BootCampManager::Started() {
  ShootingRangeCompleted = ArtilleryRangeCompleted = true;
  for (const Ref<Object> part : {CSAShootingRangeMarker, CSAArtilleryRangeMarker, UnionShootingRangeMarker,
                                 UnionArtilleryRangeMarker, BootCampCSA, BootCampUSA}) {
    if (part) part->Hide();
  }
}

}  // namespace motti
