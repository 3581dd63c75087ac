/*
 * Moves a formation and rearranges the slots that are its men's parents. A change of shape raises
 * a flag for three seconds, during which `Frame` draws the slots towards their new places. In
 * every mode but hold, `March` turns the formation to its goal and pushes it, by a force that
 * depends on the slope `Step` has probed.
 */
#include "infantry/formations/formation_motor.h"

#include "common/tags.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/slope.h"
#include "platform/animation/motion.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"

namespace motti {
namespace {

constexpr float kArrivalRange = 8;
constexpr int kStepsBetweenSlopeProbes = 10;

}  // namespace

void FormationMotor::Line() {
  StraightenSlots();
  BeginChange(FormationShape::kLine);
}

void FormationMotor::Coloumn() { BeginChange(FormationShape::kColumn); }

void FormationMotor::Wedge() {
  if (FormationState == FormationShape::kColumn) StraightenSlots();
  BeginChange(FormationShape::kWedge);
}

void FormationMotor::LoseMan(Object& man) {
  FromFormationStats->Soldiers.Remove(man);
  // He is detached first, since losing the last man destroys the formation.
  man.Detach();
  if (FromFormationStats->Soldiers.IsEmpty()) FormationManager::Instance->DestroyFormation(Self());
}

void FormationMotor::Started() {
  FormationState = FormationShape::kLine;
  last_heading_ = Self().Heading();
  for (const Ref<Object> slot : UnitPositions) {
    const Vec3 place = slot->LocalPosition();
    UnitLinePositions.Add(place);
    // Swapping x and z turns a rank into a file: a slot at (4, 0, 1) goes to (1, 0, 4).
    UnitColumnPositions.Add({place.z, place.y, place.x});
  }
}

void FormationMotor::Step() {
  if (++steps_since_probe_ < kStepsBetweenSlopeProbes) return;
  steps_since_probe_ = 0;
  // A holding formation is not pushed, so it skips the probe and counts as standing on level
  // ground.
  const std::optional<RayHit> ground = Opmode == FormationOpmode::kHold ? std::nullopt : GroundUnder(Self());
  if (ground && !ground->Other->HasTag(tags::kTerrain)) {
    // Ground other than terrain gets fixed values, and the push is then 1.5625 times as strong,
    // which is 1.25 squared.
    SlopeAngle = 40;
    SlopeFactor = 1.25f;
  } else {
    SlopeAngle = ground ? SlopeAngleOf(*ground, Self()) : kLevelSlope;
    SlopeFactor = SlopeFactorOf(SlopeAngle);
  }
}

void FormationMotor::Frame() {
  Reshape();
  if (Opmode != FormationOpmode::kHold) March();
  Speed = FormationRigidbody->Speed() + RotationSpeed;
  const float heading = Self().Heading();
  RotationSpeed = kFrameTime * std::abs(AngleDifference(last_heading_, heading)) * 50;
  last_heading_ = heading;
}

void FormationMotor::BeginChange(FormationShape shape) {
  FormationState = shape;
  change_progress_ = 0;
  LerpOf(shape) = true;
  // The shape goes along, so that the timer lowers its own flag even if a change to another shape
  // has begun since.
  CallAfter<&FormationMotor::StopLerp>(3, shape);
}

void FormationMotor::StopLerp(FormationShape shape) { LerpOf(shape) = false; }

bool& FormationMotor::LerpOf(FormationShape shape) {
  return shape == FormationShape::kLine ? LineLerp : shape == FormationShape::kColumn ? ColoumnLerp : WedgeLerp;
}

void FormationMotor::StraightenSlots() {
  for (const Ref<Object> slot : UnitPositions) slot->SetLocalRotation(kUnturned);
}

// Where two changes overlap, the line goes before the column, and the column before the wedge.
void FormationMotor::Reshape() {
  if (!LineLerp && !ColoumnLerp && !WedgeLerp) return;
  change_progress_ += kFrameTime * 0.1f;
  const List<Vec3>& places = LineLerp ? UnitLinePositions : ColoumnLerp ? UnitColumnPositions : UnitWedgePositions;
  const float share = LineLerp || ColoumnLerp ? Eased(change_progress_) : change_progress_;
  // A line forms on its first man.
  for (int i = LineLerp ? 1 : 0; i < UnitPositions.Count(); ++i) {
    Object& slot = *UnitPositions[i];
    // The share is taken of the distance still left, not of the whole way: 0.1 closes a tenth of
    // the gap in one frame. So the slots draw close although `change_progress_` only gets to about
    // 0.3 in three seconds.
    slot.SetLocalPosition(Lerp(slot.LocalPosition(), places[i], share));
  }
}

void FormationMotor::March() {
  const bool advancing = Opmode == FormationOpmode::kAdvance;
  const Vec3 way = Level((advancing ? TargetWaypoint : PlayerMotor::Instance->PlayerPos) - Position());
  if (advancing) {
    Self().SetRotation(FromHeading(HeadingOf(way) + RandomRotationSpeed * kFrameTime * 100));
  } else {
    // Following, it turns by at most 60 degrees a second, so a right angle takes 1.5 seconds. An
    // advance faces its goal at once.
    Self().SetRotation(TurnTowards(Self().Rotation(), Facing(way), 60 * kFrameTime));
  }
  // Near its goal the formation still turns but is no longer pushed, and its mode stays as it is.
  if (Length(way) <= kArrivalRange) return;

  const bool in_line = FormationState == FormationShape::kLine;
  const float force = advancing ? (in_line ? 260000 : 350000) : (in_line ? 220000 : 300000);
  FormationRigidbody->AddLocalForce(kForward * (kFrameTime * Squared(SlopeFactor) * force * SpeedMultiplier));
}

}  // namespace motti
