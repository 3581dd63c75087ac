// Brings the fallen player back, where he lies or at a field hospital of his side, and heals him over two minutes.
#pragma once

#include <array>
#include <optional>

#include "common/sectors.h"
#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class HospitalManager final : public Singleton<HospitalManager> {
 public:
  void PlayerSentToHospital();

  List<Ref<Object>>& FieldHospitals(Side side, int sector) {
    return BySide(side, ConfederateFieldHospitals, UnionFieldHospitals).at(sector - 1);
  }

  std::array<List<Ref<Object>>, sectors::kCount> ConfederateFieldHospitals;
  std::array<List<Ref<Object>>, sectors::kCount> UnionFieldHospitals;

 private:
  void MovePlayerToHospital();
  void CarryToHospital();
  // Empty where his side has none.
  std::optional<Vec3> FindBed();
  void FadeIn();
  void Heal();
  void DelayedHospitalText();
  void DelayedReviveText();
  void DisableFadeFromBlack();
};

}  // namespace motti
