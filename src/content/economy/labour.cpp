/*
 * Makes the fields, the men who work them and the sensors that feel out the corners of a field. A
 * template's function runs on an empty root object and hands it to MakeField or MakeCivilian,
 * which add the parts and link them to each other. Stakes and sensors both take their places from
 * CornerOfField, and the trigger of a field uses the same width, so that all three agree on its
 * outline.
 */
#include "content/economy/labour.h"

#include <array>

#include "common/layers.h"
#include "common/tags.h"
#include "content/economy/crops.h"
#include "content/figures/soldier.h"
#include "content/models/palette.h"
#include "economy/fields/field_control.h"
#include "economy/fields/field_detect.h"
#include "economy/fields/field_location_checker.h"
#include "economy/fields/field_location_checker_corner.h"
#include "economy/fields/human_ai.h"
#include "economy/fields/human_motor.h"
#include "infantry/human_stats.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"

namespace motti {

namespace {

constexpr float kFieldWidth = 25;  // the 13 cells that the terrain plows
constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

const List<std::string> kCivilianNames{"Aleksi", "Eino", "Ilmari",  "Juho",   "Mikko", "Onni",
                                       "Pavel",  "Sulo", "Timofei", "Vasili", "Yakov", "Zakhar"};

// Turns a pair of signs into metres from the centre: {-1, 1} gives {-12.5, 0, 12.5}.
Vec3 CornerOfField(Vec2 corner) { return Vec3{corner.x, 0, corner.y} * (kFieldWidth / 2); }

const Model kBoundaryStake("BoundaryStake", [](Kit& kit) {
  // The foot goes 0.3 below the origin, so that the stake still looks planted on uneven ground.
  kit.Rod(palette::kPlank, {0, -0.3f, 0}, {0, 1.4f, 0}, 0.05f, {}, 5);
  kit.NotFar().Sheet(palette::kYellow, {{0, 1.4f, 0}, {0.5f, 1.25f, 0.05f}, {0, 1.1f, 0}});
});

void MakeField(Object& root, Crop crop, Tag tag) {
  root.SetTag(tag);
  root.Add<Trigger>(Shape::Box({kFieldWidth, 16, kFieldWidth}));
  auto& field = root.Add<FieldControl>();
  field.FieldType = crop;
  // The detector needs the FieldControl of its own field, which therefore has to be added first.
  root.Add<FieldDetect>().FromFieldControl = field;

  // Until it is plowed, only its stakes show where it lies.
  for (const Vec2& corner : kCorners) {
    Object& stake = root.AddChild("Stake", CornerOfField(corner));
    // Each corner is set on the ground by itself, since on a slope the four heights differ.
    stake.SetPosition(OnGround(stake.Position()));
    stake.Add<ModelView>(kBoundaryStake);
    // A field may lie across two terrains, so the one under each stake gets the crops. Where all
    // four stand on one terrain, it is handed to AddCropKinds four times. Where there is none, the
    // step is skipped.
    if (const Ref<Terrain> ground = TerrainAt(stake.Position())) AddCropKinds(*ground);
  }
}

void MakeCivilian(Object& root, Tag tag, const Outfit& outfit) {
  root.SetTag(tag);
  root.Add<HumanStats>().Name = random::Pick(kCivilianNames);
  // The capsule is 1.8 tall with its middle 0.9 up, which puts its lower end at the origin, at his
  // feet.
  root.Add<Collider>(Shape::Capsule(0.3f, 1.8f, kUp * 0.9f), 0.35f);

  auto& motor = root.Add<HumanMotor>();
  motor.FromHumanAI = root.Add<HumanAI>();
  // With its rotation frozen, a push or a slope cannot tip him over.
  motor.HumanRigidBody = root.Add<Body>(BodySettings{.Mass = 50, .Drag = 1, .Constraints = kRotationFrozen});
  motor.HumanAnimator = AddSoldierFigure(root, outfit).Movement;
  motor.MoveActivity = 0.05f;  // any livelier, and he strays off his field before the harvest
}

}  // namespace

void AddFieldLocationChecker(Object& carrier) {
  auto& checker = carrier.AddChild("FieldLocationChecker").Add<FieldLocationChecker>();
  checker.Self().SetLayer(layers::kDetectors);
  int number = 0;
  for (const Vec2& corner : kCorners) {
    Object& sensor = checker.Self().AddChild("Corner", CornerOfField(corner));
    sensor.Add<Trigger>(Shape::Sphere(0.5f));
    auto& watch = sensor.Add<FieldLocationCheckerCorner>();
    // Counted from 1 in the order of kCorners: 1 is at {-12.5, -12.5} and 3, opposite it, at
    // {12.5, 12.5}.
    watch.CornerNr = ++number;
    watch.FromFieldLocationChecker = checker;
  }
}

namespace templates {

// The four fields differ in crop and tag alone. The two must be changed together, as the crop goes
// to FieldControl and the tag to the object.
const Template kCottonField("CottonField", [](Object& root) { MakeField(root, Crop::kCotton, tags::kCottonField); });
const Template kTobaccoField("TobaccoField",
                             [](Object& root) { MakeField(root, Crop::kTobacco, tags::kTobaccoField); });
const Template kSugarField("SugarField", [](Object& root) { MakeField(root, Crop::kSugar, tags::kSugarField); });
const Template kYamsField("YamsField", [](Object& root) { MakeField(root, Crop::kYams, tags::kYamsField); });

// Both kinds of men get the same body, motor and AI. What tells them apart here is the tag and the
// outfit.
const Template kLabourer("Labourer", [](Object& root) { MakeCivilian(root, tags::kSlave, outfits::Labourer()); });
const Template kOverseer("Overseer", [](Object& root) { MakeCivilian(root, tags::kOverseer, outfits::Overseer()); });

}  // namespace templates

}  // namespace motti
