// The player's formations: makes them from his squad, passes on his orders, and breaks them up.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class FormationMotor;

class FormationManager final : public Singleton<FormationManager> {
 public:
  // The following and near soldiers join the last formation, or a new one if that is full.
  void AddSoldiersToFormation();
  // Makes the last formation the active one.
  void CreateFormation();
  // Shows the formation panel while any formation is near.
  void UddateFormationButtons();
  // Whether the next man to join needs a new formation.
  bool IsLastFull() const;
  void BreakFormationAuto(Object& formation);
  // Ends a formation that has no men left.
  void DestroyFormation(Object& formation);

  // Orders to the active formation.
  void BreakFormation();
  void FormationFollow();
  void FormationStay();
  void FormationChargeForward();
  void FormationLine();
  void FormationColoumn();

  List<Ref<Object>> Formations;
  List<Ref<Object>> FormationsNear;
  Ref<Object> ActiveFormation;
  Ref<Object> Formation;  // the last one made
  const Template* FormationSPrefab = nullptr;
  const Template* FormationNPrefab = nullptr;
  const Template* FormationPrefab(Side side) const { return BySide(side, FormationSPrefab, FormationNPrefab); }

 private:
  void NewFormation();
  Ref<FormationMotor> ActiveMotor() const;
};

}  // namespace motti
