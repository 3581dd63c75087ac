// A formation's roster and its figures of strength.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class FormationStats final : public Component {
 public:
  static constexpr int kSlots = 16;

  bool IsFull() const { return Soldiers.Count() >= kSlots; }
  void FormationHealthUpdate();

  Side Faction = Side::kNone;
  List<Ref<Object>> Soldiers;  // in order of joining
  List<float> SoldierHealth;   // by slot
  float FormationHealth = 0;   // their mean
  float FormationMorale = 0;

 private:
  void Started() override;
};

}  // namespace motti
