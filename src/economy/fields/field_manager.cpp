/*
 * Turns a crop into its template, spawns that at the player's position and numbers the new field;
 * a second lookup maps a crop to its list.
 */
#include "economy/fields/field_manager.h"

#include "economy/fields/field_control.h"
#include "player/player_motor.h"

namespace motti {

// kNone matches no line below, so chosen_ keeps the template of the previous call.
void FieldManager::BuildField(Crop fieldtype) {
  if (fieldtype == Crop::kCotton) chosen_ = CottonFieldPrefab;
  if (fieldtype == Crop::kTobacco) chosen_ = TobaccoFieldPrefab;
  if (fieldtype == Crop::kSugar) chosen_ = SugarFieldPrefab;
  if (fieldtype == Crop::kYams) chosen_ = YamsFieldPrefab;
  if (!chosen_) return;
  ActiveField = Spawn(chosen_, PlayerMotor::Instance->Position());
  // The count is raised first, so the first field gets number 1.
  ActiveField->Get<FieldControl>()->FieldIdNr = ++FieldIdCount;
}

List<Ref<Object>>& FieldManager::FieldsOf(Crop crop) {
  if (crop == Crop::kTobacco) return TobaccoFields;
  if (crop == Crop::kSugar) return SugarFields;
  // Cotton is also the answer for kNone.
  return crop == Crop::kYams ? YamsFields : CottonFields;
}

}  // namespace motti
