/*
 * Builds the templates of the airplanes, crewed and parked, from the measures of their airframes.
 * BuildAirplane puts control, motor, pilot and Fittings on the root and links them, then hangs the
 * visible airframe below as a child and fills in the parts that the other components refer to.
 * From then on Fittings reads the control's state each frame and shows, hides or brakes parts to
 * suit. LeaveUnmanned takes the crew out of a finished airplane, and ClearTakeOffRuns fells the
 * trees ahead of those that are to start.
 */
#include "content/aircraft/airplanes.h"

#include "artillery/rounds/shell_type.h"
#include "common/tags.h"
#include "content/aircraft/airframes.h"
#include "content/aircraft/ordnance.h"
#include "content/effects/effects.h"
#include "content/infantry/officers.h"
#include "content/sounds/aircraft.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_dressing.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/terrain/terrain.h"
#include "player/player_motor.h"
#include "terrain/tree_felling.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_detect.h"
#include "vehicles/aircraft/airplane_motor.h"
#include "vehicles/rotator_generic.h"

namespace motti {
namespace {

using enum AirplaneKind;

// It equals the depth of the bomber's wheels below its wing root, hub and radius together: 1.42 +
// 0.48. If the airframe's wheels change, this must change too.
constexpr float kBomberRaise = 1.9f;  // a bomber's origin is at its wheels, where its guns are reckoned from
constexpr float kSeatedEyeHeight = 0.65f;
// Friction of the wheels with the engine off, and below it with the engine running.
constexpr float kBraked = 0.9f;
constexpr float kRolling = 0.05f;

// Makes the brakes, the propellers, the engine's sound, the pilot and the racks follow the state of the airplane.
class Fittings final : public Component {
 public:
  Ref<AirplaneControl> Airplane;
  // AddBody works out the pose in which all three wheels touch level ground: the pitch in degrees,
  // and the height of the root above the ground.
  float StandingPitch = 0;
  float StandingHeight = 0;
  List<Ref<Collider>> Wheels;
  List<Ref<RotatorGeneric>> Propellers;
  List<Ref<Object>> Discs;
  Ref<Object> Airman;

 private:
  // Sets the airplane on the ground on its three wheels, whatever height it was placed at. The
  // heading is kept and the roll is dropped.
  void Started() override {
    // The hammer puts it down right on top of its builder.
    const Vec3 player = PlayerMotor::Instance->Position();
    const bool in_his_way = Distance(player, Position()) < 4;
    // Within 4 m of the player it is moved to 7 m from him, along its own heading and not along
    // his view.
    const Vec3 place = AboveGround(in_his_way ? player + Self().Forward() * 7.0f : Position(), StandingHeight);
    if (place != Position()) Self().SetPose(place, FromAngles(StandingPitch, Self().Heading(), 0));
  }

  void Frame() override {
    const AirplaneControl& airplane = *Airplane;
    // The exchange stores the new state before SwitchEngine reads it, and yields the old one, so
    // the switch runs once per change. As `running_` starts out false, an engine that is on from
    // the beginning is switched in the first frame.
    if (std::exchange(running_, airplane.EngineOn) != airplane.EngineOn) SwitchEngine();
    // The airman's head is where the player's eyes are, so with the player aboard it is shown only
    // in the view from behind. Otherwise it shows while there is a crew.
    Airman->SetShown(airplane.PlayerInPlane ? airplane.CameraRear->IsShown() : airplane.Crew > 0);
    // What hangs on the racks is only a picture of the ammunition count. With one bomb left the
    // second rack is empty, and with three rockets left rails 0 to 2 are still full.
    airplane.Bomb1LocalPos->SetShown(airplane.BombAmmo >= 1);
    airplane.Bomb2LocalPos->SetShown(airplane.BombAmmo >= 2);
    for (int rail = 0; rail < airplane.RocketLocalPos.Count(); ++rail) {
      airplane.RocketLocalPos[rail]->SetShown(rail < airplane.RocketAmmo);
    }
  }

  // Expects `running_` to hold the new state already.
  void SwitchEngine() {
    for (const Ref<Collider>& wheel : Wheels) wheel->SetFriction(running_ ? kRolling : kBraked);
    for (const Ref<RotatorGeneric>& propeller : Propellers) propeller->RotationOn = running_;
    for (const Ref<Object>& disc : Discs) disc->SetShown(running_);
    // Only the stopping of the sound is done here, not its start.
    if (!running_) Airplane->RefAirplaneMotor->EngineAudioSource->Stop();
  }

  bool running_ = false;
};

Vec3 Mirror(Vec3 point) { return {-point.x, point.y, point.z}; }

// One tagged hull takes the hits; it leaves the rails and the bomb racks outside.
void AddBody(Object& root, const Airframe& frame, Vec3 raise, Fittings& fittings) {
  // The hull is listed in the airframe's own measures and shifted by `raise` afterwards, because
  // the collider sits on the root while the model sits on the raised child.
  const Vec3 tail = frame.Tail.Hinge(0);
  std::vector<Vec3> hull{{0, 0.9f, frame.Nose}, {0, -0.2f, frame.Nose}, tail, tail + kUp * frame.FinHeight, frame.Eye};
  for (const Vec3& point : {frame.Main.LeadingEdge(1), frame.Main.Hinge(1), Vec3(0.5f, -0.4f, 0)}) {
    hull.push_back(point);
    hull.push_back(Mirror(point));
  }
  for (Vec3& point : hull) point += raise;
  root.SetTag(tags::kAirplane);
  root.Add<Collider>(Shape::Hull(hull));

  // The wheels are spheres on children of their own, apart from the hull, so that SwitchEngine can
  // change their friction alone.
  const auto add_wheel = [&](Vec3 hub, float radius) {
    auto& wheel = root.AddChild("Wheel", hub + raise).Add<Collider>(Shape::Sphere(radius), kBraked);
    wheel.SetMeetsTrees(false);
    fittings.Wheels.Add(wheel);
  };
  add_wheel(frame.Wheel, frame.WheelRadius);
  add_wheel(Mirror(frame.Wheel), frame.WheelRadius);
  add_wheel(frame.TailWheel(), Airframe::kTailWheelRadius);
  // These are the lowest points of a main wheel and of the tail wheel; the line between them has
  // to lie level when the airplane stands.
  const Vec3 front = frame.Wheel + raise - kUp * frame.WheelRadius;
  const Vec3 back = frame.TailWheel() + raise - kUp * Airframe::kTailWheelRadius;
  // For the Fokker the tail wheel's lowest point is 1.36 m higher and 5.25 m further back, which
  // gives a pitch of -14.5 degrees, nose up. Turned by that, the front wheels reach 1.41 m below
  // the root. With 0.1 m to spare, so that they do not start inside the ground, the height is 1.51
  // m.
  fittings.StandingPitch = -Degrees(std::atan2(back.y - front.y, front.z - back.z));
  fittings.StandingHeight = 0.1f - Rotate(FromAngles(fittings.StandingPitch, 0, 0), front).y;

  // With these it lifts off at 24 m/s, flies at up to 50, and pitches at some 55 degrees a second.
  root.Get<AirplaneMotor>()->PlaneRigidbody = root.Add<Body>(
      BodySettings{.Mass = 450, .Drag = 1.6f, .AngularDrag = 3, .CentreOfMass = raise, .Inertia = Vec3(1500)});
}

// The rules give a hinge `rest` for its angles while the stick is centred. The surface is turned back by as much.
Object& AddHinge(Object& mount, const Model& surface, Vec3 size, Colour paint, Vec3 rest = {-90, 0, 0}) {
  // The motor gets the hinge, which it turns. The surface below it bears the size, so the scaling
  // stays off the hinge.
  Object& hinge = mount.AddChild("Hinge", kZero, rest);
  Object& flap = hinge.AddChild("Surface");
  flap.SetLocalRotation(Inverse(FromAngles(rest)));
  flap.SetLocalScale(size);
  flap.Add<ModelView>(surface).Tint = paint;
  return hinge;
}

// `hand` is 1 for the right wing and -1 for the left.
Object& AddAileron(Object& shape, const Airframe& frame, float hand) {
  // The aileron fills the gap that AddWing leaves between the same two shares. Its mount is at the
  // middle of that line, since the surface's model is centred on its span.
  const Vec3 inner = frame.Main.Hinge(Airframe::kAileronFrom);
  const Vec3 line = frame.Main.Hinge(Airframe::kAileronTo) - inner;
  // The hinge line is neither square to the fuselage nor level. For the Fokker it runs 2.31 m out,
  // 0.23 forward and 0.18 up, a yaw of -5.7 and a roll of 4.4 degrees, and the aileron is 2.33 m
  // long.
  const Vec3 slant{0, -Degrees(std::atan2(line.z, line.x)), Degrees(std::atan2(line.y, line.x))};
  // Mirroring the mount means turning round its x and the sign of both yaw and roll; the pitch is
  // 0 and does not matter.
  Object& mount = shape.AddChild("Aileron", (inner + line / 2.0f) * Vec3(hand, 1, 1), slant * hand);
  return AddHinge(mount, models::kControlSurface, {Length(line), 1, frame.Main.Flap}, frame.Paint.Shaded(0.9f),
                  {-90, frame.Army == Side::kFinnish ? -6 * hand : 0, 0});
}

void AddControlSurfaces(Object& shape, const Airframe& frame, AirplaneMotor& motor) {
  Object& tail = shape.AddChild("Tail", frame.Tail.Hinge(0));
  // One elevator spans both halves, out to where the fixed tips begin: 2 * 1.7 * 0.92 = 3.13 m for
  // the Fokker.
  const float span = 2 * frame.Tail.HalfSpan * Airframe::kAileronTo;
  motor.Elevator = AddHinge(tail, models::kControlSurface, {span, 1, frame.Tail.Flap}, frame.Paint.Shaded(0.9f));
  const Colour rudder = frame.Army == Side::kFinnish ? frame.Paint.Shaded(0.9f) : Colour::Hex(0xc22a24);
  motor.Rudder = AddHinge(tail, models::kRudder, {1, frame.FinHeight, 0.65f}, rudder);
  motor.RollL = AddAileron(shape, frame, -1);
  motor.RollR = AddAileron(shape, frame, 1);
}

// Adds the blades and the blur that is laid over them. `shape` must already have its ModelView,
// which the rotator refers to.
RotatorGeneric& AddPropeller(Object& shape, Vec3 hub, Fittings& fittings) {
  Object& propeller = shape.AddChild("Propeller", hub);
  propeller.Add<ModelView>(models::kPropeller).CastsShadow = false;
  auto& rotator = propeller.Add<RotatorGeneric>();
  rotator.AxisZ = true;
  rotator.MeshRend = shape.Get<ModelView>();
  fittings.Propellers.Add(rotator);

  Object& disc = shape.AddChild("PropellerDisc", hub);
  // Hidden to agree with Fittings, which takes the engine to be off until told otherwise.
  disc.Hide();
  auto& blur = disc.Add<ModelView>(models::kPropellerDisc);
  blur.Tint = Colour::Hex(0xffffff, 0.14f);
  blur.CastsShadow = false;
  fittings.Discs.Add(disc);
  return rotator;
}

void AddEngines(Object& shape, const Airframe& frame, Fittings& fittings) {
  AirplaneControl& airplane = *fittings.Airplane;
  AirplaneMotor& motor = *airplane.RefAirplaneMotor;
  motor.Propellar = AddPropeller(shape, frame.Propeller, fittings);
  // A propeller off the centre line stands for a pair; on the centre line there is no second one,
  // and Propellar2 is left alone.
  if (frame.Propeller.x != 0) motor.Propellar2 = AddPropeller(shape, Mirror(frame.Propeller), fittings);
  motor.EngineAudioSource = AddSpeaker(shape, SoundKind::kBigEngine, clips::kAirplaneEngineIdle);
  motor.AltAudioSource = AddSpeaker(shape, SoundKind::kShot);

  const auto add_smoke = [&](Vec3 pipe) -> Emitter& {
    auto& smoke = *AddHiddenEffect(shape, "Exhaust", effects::kExhaust, pipe, {0, 180, 0}).Get<Emitter>();
    smoke.Scale = 1.6f;
    return smoke;
  };
  // The pipe is placed from the propeller, so on a bomber the two pipes are at the outer sides of
  // the two engines.
  const Vec3 pipe = frame.Propeller + Vec3(0.7f, -0.3f, -1.3f);
  airplane.EngineSmokeParticlesL = add_smoke(Mirror(pipe));
  airplane.EngineSmokeParticlesR = add_smoke(pipe);
  airplane.CloudParticles = AddHiddenEffect(shape, "Streaks", effects::kSpeedStreaks, kZero, {0, 180, 0});

  // The fireball and the fire are children of the hidden smoke, so the control has one object to
  // show for all three.
  Object& wreck = AddHiddenEffect(shape, "WreckSmoke", effects::kWreckSmoke, kForward);
  AddEffect(wreck, "Fireball", effects::kFireball);
  AddEffect(wreck, "Fire", effects::kFire);
  wreck.Add<Scorching>().Vehicle = shape;
  airplane.CrashSmokeParticles = wreck;
}

// The racks use the airframe's measures, as children of `shape`. Fittings later hides those whose
// load is spent.
void AddWeapons(Object& shape, const Airframe& frame, AirplaneControl& airplane) {
  const auto add_rack = [&shape](std::string_view name, Vec3 place, const Model& load) -> Object& {
    Object& rack = shape.AddChild(name, place);
    rack.Add<ModelView>(load).CastsShadow = false;
    return rack;
  };
  airplane.MGProjectilePrefab = &templates::kAirplaneShot;
  airplane.BombPrefab = &templates::kAirplaneBomb;
  airplane.Bomb1LocalPos = add_rack("BombRack", {-0.35f, -0.62f, -0.1f}, models::kAerialBomb);
  airplane.Bomb2LocalPos = add_rack("BombRack", {0.35f, -0.62f, -0.1f}, models::kAerialBomb);
  // For a bomber the list of rails stays empty, and the loop in Fittings then has nothing to do.
  if (airplane.IsBomber()) return;

  airplane.RocketPrefab = &templates::kAirplaneRocket;
  // Even rails are on the right wing and odd ones on the left, each pair 0.35 m further out: rails
  // 0 and 1 at 2.1 m, 2 and 3 at 2.45 m. Emptied from the last rail down, the load never differs
  // by more than one between the wings.
  for (int rail = 0; rail < AirplaneControl::kRockets; ++rail) {
    const int pair = rail / 2;
    const float out = 2.1f + 0.35f * static_cast<float>(pair);
    // Dividing by the half span gives the share at which the leading edge is exactly `out` metres
    // from the centre, so the rail follows the wing's rise and sweep.
    const Vec3 place = frame.Main.LeadingEdge(out / frame.Main.HalfSpan) - Vec3(0, 0.24f, 0.35f);
    airplane.RocketLocalPos.Add(add_rack("RocketRail", rail % 2 == 0 ? place : Mirror(place), models::kAerialRocket));
  }
}

void AddPilot(Object& shape, const Airframe& frame, Fittings& fittings) {
  AirplaneControl& airplane = *fittings.Airplane;
  airplane.PilotAI = airplane.DelayedTakeOff = true;
  airplane.Crew = airplane.IsBomber() ? 3 : 1;
  airplane.PilotPrefab = BySide(frame.Army, &templates::kArtilleristFinnish, &templates::kArtilleristSoviet);
  // The seat is lowered by the height of a seated man's eyes, which brings them to the airframe's
  // Eye.
  airplane.PilotPosition = shape.AddChild("Seat", frame.Eye - kUp * kSeatedEyeHeight);
  const float span = frame.Main.HalfSpan;
  // The camera draws back with the span, so that the wings stay in view: 3 m up and 14.6 m back
  // for the Fokker, 3.8 and 19.4 m for a bomber.
  airplane.CameraRear = AddViewCamera(shape, "CameraRear", {0, 1.9f + 0.2f * span, -8 - 1.2f * span}).Self();
  fittings.Airman = shape.AddChild("Airman", frame.Eye);
  fittings.Airman->Add<ModelView>(models::kAirman);

  AirplaneAI& pilot = *airplane.RefAirplaneAI;
  pilot.Faction = frame.Army;
  pilot.GroundAvoidanceAltitude = 70;
  pilot.PatrolRange = 200;
  // Both volumes report to the same pilot; the flag tells a detector whether it looks for targets
  // on the ground.
  const auto add_detector = [&](std::string_view name, float range, bool ground) -> Object& {
    Object& volume = AddHiddenVolume(shape, name, Shape::Sphere(range));
    auto& detector = volume.Add<AirplaneDetect>();
    detector.RefAirplaneAI = pilot;
    detector.GroundAttackDetect = ground;
    return volume;
  };
  pilot.DetectGround = add_detector("DetectGround", 300, true);
  pilot.DetectAir = add_detector("DetectAir", 600, false);
}

// The order matters. The components must be there and linked before the Add functions follow those
// links, and AirplaneType must be set before IsBomber() is asked. The model goes onto `shape`
// before the propellers refer to it.
AirplaneControl& BuildAirplane(Object& root, const Airframe& frame, AirplaneKind kind) {
  auto& airplane = root.Add<AirplaneControl>();
  auto& motor = root.Add<AirplaneMotor>();
  auto& pilot = root.Add<AirplaneAI>();
  auto& fittings = root.Add<Fittings>();
  airplane.AirplaneType = kind;
  fittings.Airplane = motor.RefAirPlaneControl = pilot.RefAirplaneControl = airplane;
  airplane.RefAirplaneMotor = pilot.RefAirplaneMotor = motor;
  airplane.RefAirplaneAI = motor.RefAirPlaneAI = pilot;

  // A bomber's root is at its wheels and a fighter's at its wing root, so only the bomber's
  // airframe is raised.
  const Vec3 raise = airplane.IsBomber() ? kUp * kBomberRaise : kZero;
  Object& shape = root.AddChild("Airframe", raise);
  shape.Add<ModelView>(frame.Look);
  AddBody(root, frame, raise, fittings);
  motor.HalfSpan = frame.Main.HalfSpan;
  AddControlSurfaces(shape, frame, motor);
  AddEngines(shape, frame, fittings);
  AddWeapons(shape, frame, airplane);
  AddPilot(shape, frame, fittings);
  return airplane;
}

void BuildFokker(Object& root) { BuildAirplane(root, airframes::kFokker, kFinnishFighter); }

void BuildI16(Object& root) { BuildAirplane(root, airframes::kI16, kSovietFighter); }

// The builder is a template argument, so that each Parked<...> is a plain function that a Template
// can take. The crew goes last, because Build sets one.
template <void (*Build)(Object&)>
void Parked(Object& root) {
  Build(root);
  LeaveUnmanned(root);
}

}  // namespace

// Needs an airplane that is already built. With a crew of 0 Fittings also hides the airman.
void LeaveUnmanned(const Object& airplane) {
  AirplaneControl& control = *airplane.Get<AirplaneControl>();
  control.Passive = true;
  control.PilotAI = false;
  control.Crew = 0;
}

// The runs are felled together, so that the grounds are looked for in the scene once.
void ClearTakeOffRuns(std::span<const TakeOff> take_offs) {
  // The points lie 14 m apart both ways and each clears 14 m around it. The middle of a square of
  // four is 9.9 m from its corners, so no tree between them is missed. A run takes 33 rows of
  // three points, the last at 448 m.
  constexpr float kRunLength = 450;
  constexpr float kHalfWidth = 14;  // a wing and a swerve
  std::vector<Vec3> runs;
  for (const TakeOff& take_off : take_offs) {
    const Quat facing = FromHeading(take_off.Heading);
    for (float along = 0; along <= kRunLength; along += kHalfWidth) {
      for (const float aside : {-kHalfWidth, 0.0f, kHalfWidth}) {
        runs.push_back(take_off.Start + Rotate(facing, {aside, 0, along}));
      }
    }
  }
  FellTreesAround(runs, kHalfWidth);
}

const Template templates::kFokkerXXI("FokkerXXI", BuildFokker);
const Template templates::kFokkerXXIParked("FokkerXXIParked", Parked<BuildFokker>);
const Template templates::kI16("I16", BuildI16);
const Template templates::kI16Parked("I16Parked", Parked<BuildI16>);
// The kind covers what fighters have in common; what is special to one airplane is set on the
// control that BuildAirplane returns.
const Template templates::kI15("I15",
                               [](Object& root) { BuildAirplane(root, airframes::kI15, kSovietFighter).I15 = true; });
const Template templates::kSturmovikIL2("SturmovikIL2", [](Object& root) {
  BuildAirplane(root, airframes::kSturmovik, kSovietFighter).MGProjectileType = ShellType::kShell;
});
const Template templates::kTupolevSB2FIN("TupolevSB2FIN", [](Object& root) {
  BuildAirplane(root, airframes::kFinnishBomber, kFinnishBomber);
});
const Template templates::kTupolevSB2RUS("TupolevSB2RUS", [](Object& root) {
  BuildAirplane(root, airframes::kSovietBomber, kSovietBomber);
});

}  // namespace motti
