/*
 * Tells each ship that enters or leaves the water, and ignores anything without an
 * IroncladControl. The panel opens only if the player sails the ship and its side matches the
 * dock's.
 */
#include "naval/dock_detect.h"

#include "naval/dock_control.h"
#include "naval/dock_ui.h"
#include "naval/ironclad_control.h"

namespace motti {

void DockDetect::Entered(Object& other) {
  const Ref<IroncladControl> ship = other.Get<IroncladControl>();
  if (!ship) return;
  ship->NearDockTrue();
  if (ship->PlayerSailing && ship->Faction == RefDockControl->Faction) DockUI::Instance->SetOpen(true);
}

void DockDetect::Left(Object& other) {
  if (const Ref<IroncladControl> ship = other.Get<IroncladControl>()) ship->NearDockFalse();
}

}  // namespace motti
