// Moves a formation as one body and arranges its slots. The men are children of the slots, and do not walk themselves.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FormationAI;
class FormationStats;

enum class FormationShape { kLine = 1, kColumn = 2, kWedge = 3 };
enum class FormationOpmode { kHold = 0, kFollow = 1, kAdvance = 3 };

class FormationMotor final : public Component {
 public:
  // Each starts a change of shape, which lasts three seconds.
  void Line();
  void Coloumn();
  void Wedge();
  // Takes a dead man off the roster. The formation ends with its last.
  void LoseMan(Object& man);

  Ref<FormationStats> FromFormationStats;
  Ref<FormationAI> FromFormationAI;
  Ref<Body> FormationRigidbody;
  int Sector = 0;

  FormationOpmode Opmode = FormationOpmode::kHold;
  Vec3 TargetWaypoint = kZero;
  float Speed = 0;  // ground speed plus turn rate, for the men's legs
  float SpeedMultiplier = 1;
  float RotationSpeed = 0;
  float RandomRotationSpeed = 0;  // a drift of heading while it advances
  float SlopeAngle = 90;
  float SlopeFactor = 1;

  // The slots, and their local positions in each shape.
  List<Ref<Object>> UnitPositions;
  List<Vec3> UnitLinePositions;
  List<Vec3> UnitColumnPositions;
  List<Vec3> UnitWedgePositions;
  FormationShape FormationState = FormationShape::kLine;
  bool LineLerp = false;
  bool ColoumnLerp = false;
  bool WedgeLerp = false;

 private:
  void Started() override;
  void Step() override;
  void Frame() override;

  void BeginChange(FormationShape shape);
  void StopLerp(FormationShape shape);
  bool& LerpOf(FormationShape shape);
  void StraightenSlots();
  void Reshape();
  void March();

  float change_progress_ = 0;
  float last_heading_ = 0;
  int steps_since_probe_ = 0;
};

}  // namespace motti
