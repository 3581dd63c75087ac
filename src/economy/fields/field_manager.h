// Lays out crop fields where the player stands, and keeps the list of each crop's fields.
#pragma once

#include "economy/fields/crop.h"
#include "platform/core/core.h"

namespace motti {

class FieldManager final : public Singleton<FieldManager> {
 public:
  // Without a crop, it repeats the last one.
  void BuildField(Crop fieldtype);
  List<Ref<Object>>& FieldsOf(Crop crop);

  Ref<Object> ActiveField;  // the last one made
  int FieldIdCount = 0;
  bool NoSpaceToPlantField = false;

  List<Ref<Object>> CottonFields;
  List<Ref<Object>> TobaccoFields;
  List<Ref<Object>> SugarFields;
  List<Ref<Object>> YamsFields;
  const Template* CottonFieldPrefab = nullptr;
  const Template* TobaccoFieldPrefab = nullptr;
  const Template* SugarFieldPrefab = nullptr;
  const Template* YamsFieldPrefab = nullptr;

 private:
  const Template* chosen_ = nullptr;
};

}  // namespace motti
