/*
 * Builds the reindeer sled: one body that carries the runners' hull and, well ahead of it, a
 * collider for each of three pairs of animals. BuildSled adds the control, the motor and the body,
 * then the harness, and AddPair hangs the pairs on from the sled forwards, because each trace
 * starts where the one before it ended. The control is given the colliders, the motor the
 * animators, sprays and sounds. From then on the harness poses what is seen, animals and traces,
 * by where the body has carried the colliders.
 */
#include "content/vehicles/sled.h"

#include "content/effects/effects.h"
#include "content/figures/animals.h"
#include "content/models/palette.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "content/sounds/vehicles.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/emitter.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"
#include "vehicles/sleds/sled_control.h"
#include "vehicles/sleds/sled_motor.h"

namespace motti {
namespace {

using namespace palette;

// In the sled's own axes, just under the crossbar at its nose. The first trace starts here, so the
// two must be moved together.
constexpr Vec3 kTowingEye{0, 0.45f, 0.25f};
constexpr float kTraceHeight = 0.75f;
constexpr float kPairHalfWidth = 0.55f;

const Model kSledBody("SledBody", [](Kit& kit) {
  const Kit side = kit.Mirrored();
  // The points are z and y, drawn out sideways from x 0.42 to 0.52; the mirrored kit gives the
  // other runner.
  side.ExtrudeX(kDarkWood,
                {{-3.2f, 0},
                 {-0.4f, 0},
                 {0.05f, 0.17f},
                 {0.32f, 0.55f},
                 {0.24f, 0.58f},
                 {0, 0.24f},
                 {-0.42f, 0.07f},
                 {-3.2f, 0.07f}},
                0.42f, 0.52f);
  side.NotFar().Repeated(4, kForward * 0.8f).Box(kLog, {0.47f, 0.36f, -3}, {0.06f, 0.6f, 0.06f});
  side.NotFar().Pipe(kLog, {{0.47f, 0.68f, -3.05f}, {0.47f, 0.66f, -0.6f}, {0.47f, 0.56f, 0.28f}}, 0.035f);
  kit.NotFar().Rod(kLog, {-0.5f, 0.5f, 0.25f}, {0.5f, 0.5f, 0.25f}, 0.04f, {}, 5);
  kit.Grain(0.1f).Repeated(5, kRight * 0.19f).Box(kPlank, {-0.38f, 0.33f, -1.65f}, {0.17f, 0.04f, 2.9f});
  kit.NotFar().Box(kPlank, {0, 0.7f, -3.08f}, {0.95f, 0.5f, 0.04f});
  kit.NotFar().Box(kFur, {0, 0.4f, -2.5f}, {0.85f, 0.12f, 1}, {.Bevel = 0.05f});
  // Its load.
  kit.Box(kFinnishGreen, {0, 0.55f, -1.3f}, {0.78f, 0.4f, 0.55f}, {.Bevel = 0.02f});
  kit.NotFar().Mirrored().Ball(kCanvas, {0.2f, 0.52f, -0.62f}, {0.22f, 0.2f, 0.38f});
  kit.Near().Mirrored().Box(kRope, {0.22f, 0.56f, -1.3f}, {0.03f, 0.41f, 0.57f});
});

// One metre long, to be stretched.
const Model kTrace("Trace", [](Kit& kit) { kit.NotFar().Open().Rod(kLeather, kZero, kForward, 0.02f, {}, 4); });

// Its rear end, at z -0.3 on the middle line, is the point to which Harness::Frame stretches the
// trace. Change both together, or they come apart.
const Model kYoke("Yoke", [](Kit& kit) {
  const Kit side = kit.NotFar().Mirrored();
  side.Rod(kLeather, {0, kTraceHeight, -0.3f}, {kPairHalfWidth - 0.15f, 0.85f, 0.45f}, 0.02f, {}, 4);
});

// The pairs' colliders are rigid with the sled. This keeps the animals' feet on the ground, and the traces taut.
class Harness final : public Component {
 public:
  struct Pair {
    Ref<Object> Leader;  // the collider
    Ref<Object> Animals;
    Ref<Object> Trace;
  };

  List<Pair> Pairs;  // from the sled forwards

 private:
  void Frame() override {
    // The first frame is worked out whatever the body does, or a sled that starts asleep would
    // keep the flat layout of AddPair.
    if (settled_ && Self().Get<Body>()->IsAsleep()) return;
    settled_ = true;
    Vec3 hitch = Self().ToWorld(kTowingEye);
    for (const Pair& pair : Pairs) {
      const Vec3 place = pair.Leader->Position();
      const Vec3 ahead = pair.Leader->Forward();
      // The slope is taken over a metre to either side of the pair: ground that rises 0.2 m over
      // those two metres tilts the animals by about 6 degrees.
      pair.Animals->SetPose(OnGround(place), Facing(OnGround(place + ahead) - OnGround(place - ahead)));
      const Vec3 yoke = pair.Animals->ToWorld({0, kTraceHeight, -0.3f});
      pair.Trace->SetPose(hitch, Facing(yoke - hitch));
      // The model is one metre long, so the distance is the scale. On level ground the first trace
      // comes to 2.97 m, and the others to 3.5 m.
      pair.Trace->SetLocalScale({1, 1, Distance(hitch, yoke)});
      hitch = yoke;
    }
  }

  bool settled_ = false;
};

// The collider and the animals are separate children of the sled, so that the harness can set the
// animals on the ground without moving a collider of the body.
Object& AddPair(SledMotor& motor, Harness& harness, float ahead) {
  Object& root = motor.Self();
  Object& leader = root.AddChild("ReindeerPair", kForward * ahead);
  // High enough to stay off the ground in a hollow.
  leader.Add<Collider>(Shape::Sphere(0.4f, kUp * 1.3f), 0.0f);
  Object& animals = root.AddChild("Reindeer", kForward * ahead);
  animals.Add<ModelView>(kYoke).CastsShadow = false;
  for (const float x : {-kPairHalfWidth, kPairHalfWidth}) {
    motor.ReindeerAnimators.Add(AddAnimalFigure(animals.AddChild("Animal", kRight * x), Animal::kReindeer).Movement);
  }
  Object& trace = root.AddChild("Trace", kTowingEye);
  trace.Add<ModelView>(kTrace).CastsShadow = false;
  harness.Pairs.Add({leader, animals, trace});
  return leader;
}

Emitter& AddSpray(Object& root, float x) {
  return AddEffect(root, "Spray", effects::kSnowSpray, {x, 0.1f, -0.5f}, {0, x < 0 ? -120 : 120, 0});
}

void BuildSled(Object& root) {
  auto& sled = root.Add<SledControl>();
  sled.SledNr = 1;
  sled.DogsAttached = 6;
  sled.Arearange = 5;
  sled.poschecktime = 1;

  // Six reindeer pull it at 7 m/s, and it stays where it is left on a slope of 17 degrees.
  auto& motor = root.Add<SledMotor>();
  motor.FromSledControl = sled;
  motor.Opmode = SledOpmode::kAudible;
  motor.SledRigidbody = root.Add<Body>(BodySettings{
      .Mass = 24, .Drag = 1, .AngularDrag = 8, .CentreOfMass = Vec3{0, 0, -1.5f}, .Inertia = Vec3{60, 600, 30}});
  // The 0.3 after the hull fits the slope given above: it is the tangent of 16.7 degrees.
  root.Add<Collider>(Shape::Hull({{-0.55f, 0, -2.9f},
                                  {0.55f, 0, -2.9f},
                                  {-0.55f, 0, -0.4f},
                                  {0.55f, 0, -0.4f},
                                  {-0.55f, 0.4f, -3.2f},
                                  {0.55f, 0.4f, -3.2f},
                                  {-0.55f, 0.4f, 0.3f},
                                  {0.55f, 0.4f, 0.3f}}),
                     0.3f);
  root.Add<ModelView>(kSledBody);

  auto& harness = root.Add<Harness>();
  sled.RearDogCollider = AddPair(motor, harness, 3.5f);
  sled.MidDogCollider = AddPair(motor, harness, 7);
  sled.FrontDogCollider = AddPair(motor, harness, 10.5f);
  motor.SledSnowParticlesL = AddSpray(root, -0.5f);
  motor.SledSnowParticlesR = AddSpray(root, 0.5f);
  motor.SledDrive = AddSpeaker(root, SoundKind::kHooves, clips::kSledRunners);
  // Needs the rear pair's collider, so it must come after the first AddPair.
  motor.DogBreathing = AddSound(*sled.RearDogCollider, SoundKind::kFootsteps, clips::kReindeerBreathing);
}

}  // namespace

const Template templates::kSled("Sled", BuildSled);

}  // namespace motti
