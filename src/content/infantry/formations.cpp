/*
 * Builds the frame of a formation for either side, with places for men but no men in it. The root
 * carries the collider, body, stats, motor, brain and distance switch, and a child detector
 * watches around it. Once these are linked to one another, AddSlots gives the motor each place
 * twice, for the line and for the wedge.
 */
#include "content/infantry/formations.h"

#include "common/layers.h"
#include "common/tags.h"
#include "content/infantry/anatomy.h"
#include "infantry/formations/formation_ai.h"
#include "infantry/formations/formation_ctrl.h"
#include "infantry/formations/formation_detect.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/formations/formation_stats.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

// With these a line marches at 2 to 2.6 m/s, and a column at 3.3 to 4.1.
constexpr BodySettings kBuild{.Mass = 600, .Drag = 2, .Constraints = kRotationFrozen};
// Metres, both between neighbours in a rank and from one rank to the next.
constexpr float kSpacing = 1.2f;

// Two ranks of eight, which fill from the middle outwards. They stand just ahead of the player who forms them.
void AddSlots(FormationMotor& motor) {
  // Even numbers go left and odd ones right. Slots 0 and 1 stand at x = -0.6 and 0.6. Slot 5 has
  // from_middle 5 / 2 = 2, so x = 2.5 * 1.2 = 3. Slot 8 starts the second rank at x = -0.6, with z
  // down from 2.4 to 1.2.
  for (int i = 0; i < FormationStats::kSlots; ++i) {
    const int rank = i / 8;
    const int from_middle = i % 8 / 2;
    const float x = (from_middle + 0.5f) * kSpacing * (i % 2 == 0 ? -1 : 1);
    motor.UnitPositions.Add(motor.Self().AddChild("Slot", {x, 0.3f, (2 - rank) * kSpacing}));
    // Each step from the middle falls back by one spacing: slot 0 stays at z = 2.4, slot 5 drops
    // to 0 and slot 7 to -1.2. These are bare offsets, not children, and must keep the order of
    // UnitPositions so that an index means the same man in both.
    motor.UnitWedgePositions.Add({x, 0.3f, (2 - rank - from_middle) * kSpacing});
  }
}

template <Side kArmy>
void Formation(Object& root) {
  root.SetTag(tags::Formation(kArmy));
  root.SetLayer(layers::kFormations);
  root.Add<Collider>(Shape::Sphere(0.5f, kUp * 0.48f), kFooting).SetMeetsTrees(false);
  FormationStats& stats = root.Add<FormationStats>();
  FormationMotor& motor = root.Add<FormationMotor>();
  FormationAI& brain = root.Add<FormationAI>();
  FormationCTRL& distance_switch = root.Add<FormationCTRL>();
  brain.FormationDetect = AddSense(root, "Detector", 60);
  FormationDetect& eyes = brain.FormationDetect->Add<FormationDetect>();

  stats.Faction = brain.Faction = kArmy;
  motor.FromFormationStats = brain.FromFormationStats = eyes.FromFormationStats = stats;
  motor.FromFormationAI = distance_switch.FromFormationAI = eyes.FromFormationAI = brain;
  brain.FromFormationMotor = distance_switch.FromFormationMotor = motor;
  brain.FromFormationCTRL = distance_switch;
  motor.FormationRigidbody = root.Add<Body>(kBuild);
  // A formation can be built where there is no WarManager; its sector then keeps the motor's
  // default.
  if (WarManager::Instance) motor.Sector = WarManager::Instance->ActiveSector;
  AddSlots(motor);
}

}  // namespace

namespace templates {

using enum Side;

const Template kFormationS{"FormationS", Formation<kFinnish>};
const Template kFormationN{"FormationN", Formation<kSoviet>};

}  // namespace templates

}  // namespace motti
