/*
 * Keeps a stronghold's two lists of nearby warships in step with what enters and leaves its
 * waters, asking the stronghold to weigh them again.
 */
#include "naval/naval_stronghold_detect.h"

#include "naval/ironclad_control.h"
#include "naval/naval_stronghold_control.h"

namespace motti {
namespace {

// kNone for whatever does not count.
Side NavyOf(const Object& visitor) {
  return IsWarship(visitor) ? visitor.Get<IroncladControl>()->Faction : Side::kNone;
}

}  // namespace

void NavalStrongholdDetect::Entered(Object& other) {
  const Side side = NavyOf(other);
  NavalStrongholdControl& stronghold = *RefNavalStrongholdControl;
  // AddOnce reports whether the ship was new, so a repeated entry causes no second update.
  if (side != Side::kNone && stronghold.ShipsNear(side).AddOnce(other)) stronghold.UpdateStrongpoint();
}

void NavalStrongholdDetect::Left(Object& other) {
  const Side side = NavyOf(other);
  if (side == Side::kNone) return;
  RefNavalStrongholdControl->ShipsNear(side).Remove(other);
  RefNavalStrongholdControl->UpdateStrongpoint();
}

}  // namespace motti
