/*
 * Builds a whole ship on an empty root from one ShipClass row and the ShipPlan in it. What is only
 * seen or heard, such as the hull's look, screws, smoke and wake, hangs mostly under the "Model"
 * child, which can be switched off far from the player. Colliders, crew, cameras and detectors
 * stay on the root or its other children. The steps share IroncladControl and IroncladMotor, and
 * later ones read what earlier ones stored there, so their order matters.
 */
#include "content/naval/ship_builder.h"

#include <algorithm>

#include "artillery/launchers/mortar_control.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/naval/ship_guns.h"
#include "content/naval/ship_models.h"
#include "content/sounds/ships.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_dressing.h"
#include "naval/health_bar_naval.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_col.h"
#include "naval/ironclad_crew.h"
#include "naval/ironclad_ctrl.h"
#include "naval/ironclad_detect.h"
#include "naval/ironclad_land_target_control.h"
#include "naval/ironclad_motor.h"
#include "naval/ironclad_nav_col_detect.h"
#include "naval/ironclad_soldier_detect.h"
#include "naval/text3d_rot_to_cam_naval.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"
#include "vehicles/rotator_generic.h"

namespace motti {
namespace {

constexpr float kShipLookout = 400;
constexpr float kSoldierLookout = 250;
constexpr float kSensorLength = 130;  // two turning radii, or ships end up sliding along the shore
// Half the height of a shore feeler: the box is 4 m tall and reaches 2 m above and below the
// waterline.
constexpr float kSensorDepth = 2;

// Holds references only, and lives just as long as the call to BuildShip. The control, the motor
// and the "Model" child are added in the constructor, so that each step can link to them.
class ShipBuilder {
 public:
  ShipBuilder(Object& root, const ShipClass& row)
      : root_(root),
        row_(row),
        plan_(row.Plan),
        hull_(row.Plan.Hull),
        ship_(root.Add<IroncladControl>()),
        motor_(root.Add<IroncladMotor>()),
        visible_(root.AddChild("Model")) {}

  // Identify comes first, as AddMachinery asks whether the ship can be steered and AddRam whether
  // it is a torpedo boat. ArmShip must come before AddSeats, which looks for a mortar and gives
  // its crew the first gunners' positions.
  void Build() {
    Identify();
    AddHull();
    AddDecks();
    AddMachinery();
    ArmShip(ship_, visible_, plan_);
    AddSeats();
    AddCameras();
    AddBrain();
    AddRam();
    AddEffects();
    AddLabels();
  }

 private:
  float Half() const { return hull_.Length / 2; }

  void Identify() {
    ship_.ShipName = row_.Name;
    ship_.ShipTypeName = theme::Chosen(row_.TypeName);
    ship_.ShipType = row_.Kind;
    ship_.Faction = row_.Navy;
    // Variant points to one of the control's bool members, or is null for a plain ship. A new
    // variant therefore needs only a flag in the control and its pointer in the row.
    if (row_.Variant) ship_.*row_.Variant = true;
    ship_.Mines = row_.Mines;
    ship_.Marines = row_.Marines;
    // A new ship starts with full magazines.
    ship_.CannonShells = ship_.MaxCannonShells;
    ship_.FromIroncladMotor = motor_;
    motor_.RefIroncladControl = ship_;
    motor_.SpeedMultiplier = row_.Handling.Power;
    const bool steamer = row_.Kind == ShipKind::kSteamerGunboat || row_.Kind == ShipKind::kTransport;
    // Anything that is neither a mortar barge, a steamer gunboat nor a transport is tagged as an
    // ironclad, torpedo boats of kind kRam included.
    root_.SetTag(row_.Kind == ShipKind::kMortarBarge ? tags::kMortarBarge : steamer ? tags::kSteamer : tags::kIronclad);
    visible_.Add<ModelView>(row_.Look);
  }

  // Nothing floats it: its height and tilt are frozen. It has no friction, or a beach would hold it for good.
  void AddHull() {
    root_.SetLayer(layers::kShips);
    const float mass = row_.Handling.Tonnes * 1000;
    // The inertia is that of a thin rod turned about its middle, mass times length squared over
    // 12. A ship of 300 tonnes and 40 m gets 300,000 * 1,600 / 12, or 40 million. Setting it and
    // the centre of mass by hand keeps the colliders' shapes from deciding how she turns.
    ship_.BoatRigidbody = root_.Add<Body>(BodySettings{.Mass = mass,
                                                       .Drag = 0.3f,
                                                       .AngularDrag = row_.Handling.AngularDrag,
                                                       .Gravity = false,
                                                       .Constraints = {.MoveY = true, .Pitch = true, .Roll = true},
                                                       .CentreOfMass = kZero,
                                                       .Inertia = Vec3(mass * Squared(hull_.Length) / 12)});
    // The capsule is laid along z, with its centre at radius less draught, so its lowest line is
    // at the draught whatever the beam. With a beam of 8 m and a draught of 1.5 m the centre is
    // 2.5 m up and the bottom at -1.5.
    const float radius = hull_.Beam / 2;
    const float draught = plan_.IsSmall() ? 1 : 1.5f;
    ship_.ShipCapsuleCol =
        root_.Add<Collider>(Shape::Capsule(radius, hull_.Length, kUp * (radius - draught), {90, 0, 0}), 0.0f);
    // A mortar barge gets a box instead, from the draught up to the deck: with a deck at 1.2 m and
    // a draught of 1 m it is 2.2 m high and centred at 0.1. The capsule stays but is disabled, so
    // ShipCapsuleCol is set for each ship.
    if (row_.Kind != ShipKind::kMortarBarge) return;
    ship_.ShipCapsuleCol->Disable();
    ship_.ShipBoxCol = root_.Add<Collider>(
        Shape::Box({hull_.Beam, hull_.Deck + draught, hull_.Length}, kUp * (hull_.Deck - draught) * 0.5f), 0.0f);
  }

  // A second, finer set of colliders for the deck, its rails, houses, bridge and stairs. Each one
  // is listed in HullMeshCols and starts disabled, so the plain hull collider alone is solid until
  // these are enabled through that list.
  void AddDecks() {
    Object& decks = root_.AddChild("Decks");
    const auto solid = [&](Shape shape) {
      ship_.HullMeshCols.Add(decks.Add<Collider>(std::move(shape)));
      ship_.HullMeshCols.Last()->Disable();
    };
    // A wall 1 m high that stands on the line between two points. It is turned by heading only, so
    // both ends must be at the same height, as the deck's edges are.
    const auto rail = [&](Vec3 from, Vec3 to) {
      solid(Shape::Box({0.15f, 1, Distance(from, to)}, (from + to) * 0.5f + kUp * 0.5f, {0, HeadingOf(to - from), 0}));
    };
    const std::vector<float> stations = hull_.Stations();
    const auto edge = [&](size_t station, float side) {
      return Vec3{side * hull_.HalfBeamAt(stations[station]), hull_.Deck, stations[station]};
    };
    std::vector<Vec3> corners;
    // Each station adds a deck corner and one at height -1 on both sides, and all of them together
    // make one solid hull. The stretch that starts at station kGangway gets no rail on either
    // side, which leaves the way on board open. The last station has no next one to run a rail to.
    for (size_t i = 0; i < stations.size(); ++i) {
      for (const float side : {-1.0f, 1.0f}) {
        corners.insert(corners.end(), {edge(i, side), AtHeight(edge(i, side), -1)});
        if (i + 1 < stations.size() && i != HullForm::kGangway) rail(edge(i, side), edge(i + 1, side));
      }
    }
    solid(Shape::Hull(corners));
    // Closes the ring of rails across both ends.
    for (const size_t end : {size_t{0}, stations.size() - 1}) rail(edge(end, -1), edge(end, 1));
    for (const Deckhouse& house : plan_.Houses) {
      solid(Shape::Box({house.Width, house.Height, house.To - house.From},
                       {0, hull_.Deck + house.Height / 2, (house.From + house.To) / 2}));
    }
    // A raised helm stands on a solid block whose top is at HelmPlace. The stairs are a smooth
    // wedge 2 m wide, spanned by six points: the top edge, the line below it on the deck, and the
    // foot further aft.
    if (plan_.Bridge > 0) {
      solid(Shape::Box({plans::kBridgeSize, plan_.Bridge, plans::kBridgeSize},
                       plan_.HelmPlace() + kDown * plan_.Bridge * 0.5f));
      const float top = plan_.Helm - plans::kBridgeSize / 2;
      std::vector<Vec3> stairs;
      for (const float x : {-1.0f, 1.0f}) {
        stairs.insert(stairs.end(),
                      {{x, hull_.Deck + plan_.Bridge, top}, {x, hull_.Deck, top}, {x, hull_.Deck, StairsFoot()}});
      }
      solid(Shape::Hull(stairs));
    }
    // The helm and deck positions sit slightly above the colliders, so that a man placed there
    // does not start inside the floor.
    ship_.OperateShipPosition = root_.AddChild("Helm", plan_.HelmPlace() + kUp * 0.05f);
    // The boarding point is kept at least 1.2 m inside the stern. On a 20 m ship without a bridge
    // and with the helm at z = -6, 4 m behind the helm would be -10, the very end, so -8.8 is
    // used.
    ship_.BoardShipPosition = root_.AddChild("Deck", {0, hull_.Deck + 0.1f, BoardingPoint()});
  }

  // Where the stairs meet the deck: behind the platform's rear edge by the bridge's height over
  // the slope. It means something only when the bridge has a height.
  float StairsFoot() const { return plan_.Helm - plans::kBridgeSize / 2 - plan_.Bridge / plans::kStairsSlope; }
  // A few steps behind the helm.
  float BoardingPoint() const { return std::max(plan_.Bridge > 0 ? StairsFoot() - 2 : plan_.Helm - 4, 1.2f - Half()); }

  // Tests a place against guns and houses, seen from above. The sign of x is dropped, so one test
  // answers for both sides and the plan's guns need listing on the positive side only. A turret
  // keeps 3.2 m clear round it, another gun 1.1 m. Places within 0.5 m of the middle line are
  // refused, so a mirrored pair is always more than 1 m apart.
  bool HasRoomForAMan(Vec3 place) const {
    const auto near = [place](const GunPlace& gun) {
      return Length(Level(gun.Trunnion - Vec3{std::abs(place.x), 0, place.z})) <
             (gun.Kind == Mount::kTurret ? 3.2f : 1.1f);
    };
    const auto within = [place](const Deckhouse& house) {
      return place.z > house.From - 0.5f && place.z < house.To + 1 && std::abs(place.x) < house.Width / 2 + 0.4f;
    };
    return std::abs(place.x) > 0.5f && std::ranges::none_of(plan_.BowGuns, near) &&
           std::ranges::none_of(plan_.SideGuns, near) && std::ranges::none_of(plan_.Houses, within);
  }

  // Along both rails: the gunners from the bow backwards, and the soldiers from the stern forwards.
  void AddSeats() {
    // Places are gathered in pairs from 2 m behind the bow to about 1 m before the stern, each 0.6
    // m in from the hull's side. The order matters, because seats are dealt out from both ends of
    // this list.
    std::vector<Vec3> places;
    const float spacing = plan_.IsSmall() ? 0.9f : 1.5f;
    for (int rank = 0; static_cast<float>(rank) * spacing < hull_.Length - 3; ++rank) {
      const float z = Half() - 2 - static_cast<float>(rank) * spacing;
      const Vec3 place{hull_.HalfBeamAt(z) - 0.6f, hull_.Deck + 0.03f, z};
      if (place.x > 0 && HasRoomForAMan(place)) places.insert(places.end(), {place, place * Vec3{-1, 1, 1}});
    }
    IroncladCrew& crew = root_.Add<IroncladCrew>();
    crew.RefIroncladControl = ship_;
    ship_.RefIroncladCrew = crew;
    // A mortar's own two positions come first and count towards the row's number of gunners, so
    // the loop below adds only the rest.
    if (ship_.MortarControl)
      crew.GunnerPositions = {ship_.MortarControl->CrewPosGunner, ship_.MortarControl->CrewPosArtillerist};
    Object& seats = root_.AddChild("Seats");
    // Gunners take places from the front of the list and soldiers from the back. With 30 places, 8
    // gunners get 0 to 7 and 20 soldiers get 29 down to 10. A plan needs enough places for both if
    // no two men are to share one. If there are fewer places than either group asks for, at()
    // throws.
    for (size_t i = 0; crew.GunnerPositions.Count() < row_.Gunners; ++i)
      crew.GunnerPositions.Add(seats.AddChild("GunnerSeat", places.at(i)));
    for (int i = 1; i <= ship_.MaxCrewBoarded; ++i)
      crew.SoldierPositions.Add(seats.AddChild("SoldierSeat", places.at(places.size() - i)));
  }

  // The axis is given as a pointer to one of the rotator's bool members, so one function serves
  // paddles, which turn about x, and screws, which turn about z.
  RotatorGeneric& AddSpinner(const Model& look, Vec3 place, bool RotatorGeneric::*axis) {
    Object& part = visible_.AddChild("Propeller", place);
    RotatorGeneric& rotator = part.Add<RotatorGeneric>();
    rotator.MeshRend = part.Add<ModelView>(look);
    rotator.*axis = true;
    rotator.RotationOn = true;
    return rotator;
  }

  // Each ship gets the speaker for signals. One that cannot be steered stops there, and one
  // without funnels gets a rudder and a bow wave but no engine sound and nothing that spins.
  void AddMachinery() {
    motor_.MainAudioSource = AddSpeaker(root_, SoundKind::kSignal);
    if (!ship_.CanBeSteered()) return;
    ship_.Rudder1 = visible_.AddChild("Rudder", {0, 0, -Half() * 0.98f}, {-90, 0, 0});
    ship_.Rudder1->Add<ModelView>(models::kShipRudder);
    motor_.WaterAudioSource = AddSound(visible_, SoundKind::kEngine, clips::kBowWave);
    if (plan_.Funnels.empty()) return;
    motor_.EngineAudioSource = AddSound(visible_, SoundKind::kEngine, clips::kShipEngine);
    if (row_.Kind == ShipKind::kSteamerGunboat) {
      ship_.Propeller1 = AddSpinner(models::kSidePaddles, models::kSidePaddleAxle, &RotatorGeneric::AxisX);
    } else if (row_.Kind == ShipKind::kTransport) {
      ship_.Propeller1 = AddSpinner(models::kSternPaddle, models::kSternPaddleAxle, &RotatorGeneric::AxisX);
    } else {
      const auto screw = [&](float x) -> RotatorGeneric& {
        return AddSpinner(models::kShipScrew, {x, -0.5f, -Half() * 0.97f}, &RotatorGeneric::AxisZ);
      };
      // Only a kRam has a second screw, in Propeller1; the other screw ships leave that field
      // unset.
      ship_.Propeller2 = screw(0.8f);
      if (row_.Kind == ShipKind::kRam) ship_.Propeller1 = screw(-0.8f);
    }
  }

  void AddCameras() {
    const auto view = [&](const char* name, Vec3 place, Vec3 angles) -> Camera& {
      Camera& camera = AddViewCamera(root_, name, place);
      camera.Self().SetLocalAngles(angles);
      return camera;
    };
    // Height and distance grow with the ship: for 40 m the camera is 16 m up and 43 m behind the
    // middle, which is 23 m behind the stern.
    ship_.RearCamera = view("RearCamera", {0, 4 + hull_.Length * 0.3f, -5 - hull_.Length * 0.95f}, {9, 0, 0});
    const float bow_gun = plan_.BowGuns.empty() ? Half() * 0.5f : plan_.BowGuns[0].Trunnion.z;
    ship_.CannonsFront.GunCamera =
        view("CannonFrontCamera", {0, hull_.Deck + (plan_.IsSmall() ? 2.4f : 3.6f), bow_gun - 1.5f}, {3, 0, 0});
    // The side cameras stand midway between the first and last side gun, or amidships without any.
    // One place serves both, with x mirrored and the view turned to the other side.
    const float side_gun =
        plan_.SideGuns.empty() ? 0 : (plan_.SideGuns.front().Trunnion.z + plan_.SideGuns.back().Trunnion.z) / 2;
    const Vec3 beam{plan_.IsSmall() ? 0.9f : 1.7f, hull_.Deck + 3.5f, side_gun};
    ship_.CannonsLeft.GunCamera = view("CannonLeftCamera", beam * Vec3{-1, 1, 1}, {9, -90, 0});
    ship_.CannonsRight.GunCamera = view("CannonRightCamera", beam, {9, 90, 0});
  }

  // Makes a trigger with its detector and links it to the ship's AI. The link is read from the
  // control, so AddBrain must store the AI there before the first call.
  template <class Detector>
  Detector& AddSensor(Object& parent, const char* name, Layer layer, Shape shape) {
    Object& sensor = parent.AddChild(name);
    sensor.SetLayer(layer);
    sensor.Add<Trigger>(std::move(shape));
    Detector& detector = sensor.Add<Detector>();
    detector.RefIroncladAI = ship_.RefIroncladAI;
    return detector;
  }

  void AddBrain() {
    IroncladAI& brain = root_.Add<IroncladAI>();
    brain.RefIroncladMotor = motor_;
    ship_.RefIroncladAI = motor_.RefIroncladAI = brain;
    root_.Add<IroncladLandTargetControl>().RefIroncladAI = brain;

    Object& detection = root_.AddChild("Detection");
    auto& ships =
        AddSensor<IroncladDetect>(detection, "ShipDetect", layers::kShipDetectors, Shape::Sphere(kShipLookout));
    auto& soldiers = AddSensor<IroncladSoldierDetect>(detection, "LandTargetDetect", layers::kDetectors,
                                                      Shape::Sphere(kSoldierLookout));
    ships.RefIroncladControl = soldiers.RefIroncladControl = ship_;
    brain.ShipDetect = ships.Self();
    brain.LandTargetDetect = soldiers.Self();
    // The search for land targets starts switched off. The AI keeps the object in
    // LandTargetDetect, so it can be shown from there.
    soldiers.Self().Hide();

    Object& sensors = root_.AddChild("NavCols");
    // Two feelers spread from the bow, 20 degrees to each side. A box is placed by its centre, so
    // that lies half a length out along the heading, and the near end stays at the bow. For +20
    // degrees the centre is 22 m to the right and 61 m ahead of the bow.
    for (const float heading : {-20.0f, 20.0f}) {
      const Vec3 centre = kForward * Half() + Rotate(FromHeading(heading), kForward) * (kSensorLength / 2);
      const Shape feeler = Shape::Box({2, 2 * kSensorDepth, kSensorLength}, centre, {0, heading, 0});
      AddSensor<IroncladNavColDetect>(sensors, "NavCol", layers::kShoreSensors, feeler).RightNavCol = heading > 0;
    }

    // Hands over the three branches by name: looks, detection and shore feelers. New parts that
    // should be switched along with one of these must be hung under it.
    IroncladCTRL& housekeeper = root_.Add<IroncladCTRL>();
    housekeeper.ShipObject = visible_;
    housekeeper.Detection = detection;
    housekeeper.NavCols = sensors;
  }

  // Each ship gets the collision component, but only a kRam gets effects for a blow. They wait
  // hidden 1 m ahead of the bow, and the blast or impact hangs under the splash, so that showing
  // RamParticles shows them together.
  void AddRam() {
    IroncladCol& hull = root_.Add<IroncladCol>();
    hull.RefIroncladControl = ship_;
    if (row_.Kind != ShipKind::kRam) return;
    const Vec3 stem{0, 0.5f, Half() + 1};
    hull.RamParticles = AddHiddenEffect(root_, "RamParticles", effects::kSplash, stem);
    // Named apart, so that a watcher can tell a spar torpedo's blast from a ram's blow.
    if (ship_.TorpedoBoat) {
      AddEffect(*hull.RamParticles, "SparTorpedoBlast", effects::kFireball).Scale = 1.5f;
    } else {
      AddEffect(*hull.RamParticles, "RamImpact", effects::kMetalImpact).Scale = 8;
    }
    if (!ship_.TorpedoBoat) {
      AddSound(*hull.RamParticles, SoundKind::kBlast, clips::kAnchorDrop).Pitch = 0.5f;
      return;
    }
    // The charge and its ropes are objects of their own, not part of the hull's look, so that
    // IroncladCol can reach each one.
    hull.TorpedoBoatCharge = visible_.AddChild("TorpedoBoatCharge").Add<ModelView>(models::kSparTorpedo).Self();
    hull.TorpedoBoatRopes = visible_.AddChild("TorpedoBoatRopes").Add<ModelView>(models::kSparRopes).Self();
  }

  void AddEffects() {
    const float scale = plan_.IsSmall() ? 0.45f : 1;
    // The first funnel's smoke goes to ChimneySmoke1 and the next to ChimneySmoke2. With a third
    // funnel, ChimneySmoke2 would hold only the last one.
    for (const Vec3& mouth : plan_.Funnels) {
      Emitter& smoke = AddEffect(visible_, "ChimneySmoke", effects::kFunnelSmoke, mouth);
      smoke.Scale = 0.6f * scale;
      (ship_.ChimneySmoke1 ? ship_.ChimneySmoke2 : ship_.ChimneySmoke1) = smoke;
    }
    ship_.WaterParticles = AddEffect(visible_, "Wake", effects::kWake, {0, 0.2f, Half() * 0.8f});
    ship_.WaterParticles->Scale = hull_.Beam / 4;

    // The wreck's effects hang from the root, not from the "Model" child, so switching off the
    // ship's looks leaves them alone. Fire and the sinking sound are children of the smoke and
    // come on with it.
    const Vec3 amidships{0, hull_.Deck + 2 * scale, 0};
    ship_.DestroyedExplosionParticles = AddHiddenEffect(root_, "DestroyedExplosion", effects::kFireball, amidships);
    ship_.DestroyedExplosionParticles->Get<Emitter>()->Scale = 2 * scale;
    ship_.DestroyedSmokeParticles = AddHiddenEffect(root_, "DestroyedSmoke", effects::kWreckSmoke, amidships);
    ship_.DestroyedSmokeParticles->Get<Emitter>()->Scale = 2.5f * scale;
    AddEffect(*ship_.DestroyedSmokeParticles, "Fire", effects::kFire).Scale = 2.5f * scale;
    AddSound(*ship_.DestroyedSmokeParticles, SoundKind::kBlast, clips::kShipSinking);
  }

  // Their components scale them by the distance from the camera.
  void AddLabels() {
    const auto label = [&](const char* name, float height, float glyph, Colour colour) -> Sign& {
      Sign& sign = root_.AddChild(name, kUp * height).Add<Sign>();
      sign.LineHeight = glyph;
      sign.Tint = colour;
      sign.Self().Add<Text3dRotToCamNaval>();
      return sign;
    };
    // Measured from the masthead, the health bar is 1 m up, the name 7 m and the order marker 12
    // m, so that they stand clear of each other.
    ship_.DisplayText = label("DisplayText", plan_.Masthead + 7, 0.085f, Colour::Hex(0xf1ede2));
    ship_.OrderMarker = label("OrderMarker", plan_.Masthead + 12, 0.4f, Colour::Hex(0xe8a33d)).Self();
    Text3dRotToCamNaval& marker = *ship_.OrderMarker->Get<Text3dRotToCamNaval>();
    // These flags tell the shared label component that this sign is the order marker, not a name.
    // The marker stays hidden at first.
    marker.OrderMarker = marker.OrderMarkerType = true;
    ship_.OrderMarker->Hide();

    Object& bar = root_.AddChild("HealthBar", kUp * (plan_.Masthead + 1));
    ModelView& view = bar.Add<ModelView>(models::kShipHealthBar);
    // A gauge, not a thing in the world: it keeps its colours in the dark and throws no shadow on
    // the water.
    view.Unlit = true;
    view.CastsShadow = false;
    bar.Add<HealthBarNaval>().RefIroncladControl = ship_;
  }

  Object& root_;
  const ShipClass& row_;
  const ShipPlan& plan_;
  const HullForm& hull_;
  IroncladControl& ship_;
  IroncladMotor& motor_;
  Object& visible_;  // all that is switched off far from the player
};

}  // namespace

void BuildShip(Object& root, const ShipClass& row) { ShipBuilder(root, row).Build(); }

}  // namespace motti
