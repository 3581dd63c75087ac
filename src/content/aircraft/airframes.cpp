/*
 * Turns an airframe's table of measures into the parts of a model, and holds those tables. A
 * look's builder hands its table and a list of fuselage sections to AddAirframe, which adds hull,
 * wings, tail, fin, wheels and markings; the builder then adds what sets that airplane apart, such
 * as engine, cockpit and struts. Ailerons, elevator, rudder and propellers are left out of the
 * looks and are models of their own, so that they can move. The gaps kept for them follow the same
 * hinge lines and span shares that the airplane's template reads, so a changed measure moves both.
 */
#include "content/aircraft/airframes.h"

#include "content/models/markings.h"
#include "content/models/palette.h"

namespace motti {
namespace {

using namespace palette;

// Sky blue from below.
Kit Painted(const Kit& kit, const Airframe& frame) { return kit.Capped(frame.Paint, 118); }

// The five points run from the nose over the top to the trailing edge and back along the belly, in
// the same order for each rib, so that two ribs match point for point in a loft. The thickest
// place is 30% back, and the belly bulges by 0.4 of the top. The trailing edge is 6 cm deep, to
// meet the 7 cm front of a control surface.
Points Rib(Vec3 lead, float chord, float thickness) {
  const Vec3 spar = lead - kForward * (0.3f * chord);
  const Vec3 trail = lead - kForward * chord;
  return {lead, spar + kUp * thickness, trail + kUp * 0.03f, trail - kUp * 0.03f, spar - kUp * (0.4f * thickness)};
}

// A root chord of 1.9 m gives 0.17 m.
float Thickness(const Wing& wing, float share) { return 0.09f * wing.Chord(share); }

// It has its flap out to `fixed_to`, and from there leaves room for a moving one.
void AddWing(const Kit& painted, const Wing& wing, float fixed_to) {
  // A wing's measures are for the right half; the mirrored kit supplies the left.
  const Kit both = painted.Mirrored();
  // With a flap of 0 the rib ends at the hinge line. With wing.Flap it runs on over the depth that
  // a moving surface would otherwise fill.
  const auto rib = [&](float share, float flap) {
    return Rib(wing.LeadingEdge(share), wing.Chord(share) + flap, Thickness(wing, share));
  };
  // One flat sheet does from afar. It takes in the flap's depth along the whole span, because the
  // moving surfaces are not drawn at that distance and would leave a notch.
  if (painted.IsFar()) {
    const Vec3 flap = kForward * wing.Flap;
    return both.Sheet(kSkyBlue, {wing.LeadingEdge(0), wing.LeadingEdge(1), wing.Hinge(1) - flap, wing.Hinge(0) - flap});
  }
  constexpr float kEnd = Airframe::kAileronTo;
  // With 0.5 the wing has its full depth out to half span, then stops at the hinge line up to
  // 0.92, where the aileron hangs. With 0, as for a tailplane, the first piece is skipped and the
  // gap starts at the root. With 0.92 the second is skipped and no gap is left.
  if (fixed_to > 0) both.Loft(kSkyBlue, {rib(0, wing.Flap), rib(fixed_to, wing.Flap)});
  if (fixed_to < kEnd) both.Loft(kSkyBlue, {rib(fixed_to, 0), rib(kEnd, 0)});
  // The tip is full depth again, which closes the outer end of the gap. Its last rib starts a
  // quarter of that depth back and covers 0.55 of it, so both edges curve in: of 1.42 m, the piece
  // from 0.36 to 1.14 m remains.
  const float tip = wing.TipChord + wing.Flap;
  both.Loft(kSkyBlue, {rib(kEnd, wing.Flap), Rib(wing.LeadingEdge(1) - kForward * (0.25f * tip), 0.55f * tip, 0.04f)});
}

void AddWingMarkings(const Kit& kit, const Wing& wing, Side side) {
  // This lies abreast of the aileron, where the wing ends at the hinge line. Centre and size add
  // up to 0.56 + 0.36 = 0.92 of the chord, which keeps the marking off the moving surface.
  constexpr float kShare = 0.72f;
  const float chord = wing.Chord(kShare);
  const Vec3 middle = wing.LeadingEdge(kShare) - kForward * (0.56f * chord);
  // The marking rolls with the slope of the wing. Rise over span is taken as the angle in radians,
  // which is near enough for slopes this small: 0.42 / 5.5 gives 4.4 degrees.
  const Kit on_wing = kit.NotFar().Mirrored().At(middle, {0, 0, Degrees(wing.Rise / wing.HalfSpan)});
  // More than half a chord back the wing is thinner than at its spar, so 0.75 of the thickness and
  // 3 cm more clear the surface. The tilt differs from flat by 6 degrees, as the top falls away
  // towards the trailing edge.
  models::Marking(on_wing.At(kUp * (Thickness(wing, kShare) * 0.75f + 0.03f), {-96, 0, 0}), side, 0.36f * chord);
  models::Marking(on_wing.At(kDown * (Thickness(wing, kShare) * 0.4f + 0.02f), {90, 0, 0}), side, 0.36f * chord);
}

void AddUndercarriage(const Kit& kit, const Airframe& frame) {
  const Kit legs = kit.NotFar().Mirrored();
  const Vec3 hub = frame.Wheel;
  legs.Wheel(kRubber, hub, frame.WheelRadius, 0.2f, 10);
  legs.Near().Wheel(kSteel, hub, 0.15f, 0.24f, 6);
  // The leg ends 0.1 m above the height of the wing's root, inside the wing, so that no gap shows
  // at the joint.
  legs.Beam(frame.Paint, hub, {hub.x, frame.Main.Height + 0.1f, hub.z - 0.2f}, {0.12f, 0.2f}, Vec2{0.16f, 0.4f});
  // The tail wheel is on the centre line and must not go through the mirrored kit, which would
  // draw it twice.
  kit.Near().Wheel(kRubber, frame.TailWheel(), Airframe::kTailWheelRadius, 0.1f, 6);
  kit.Near().Rod(kIron, frame.TailWheel(), frame.TailWheel() + Vec3(0, 0.55f, 0.2f), 0.04f, {}, 4);
}

// All that the airplanes have in common. `flank` is the place of the marking on the right side.
void AddAirframe(const Kit& kit, const Airframe& frame, const std::vector<Section>& fuselage, Vec3 flank) {
  const Kit painted = Painted(kit, frame);
  // Sections are listed from tail to nose. The far hull picks the first, the third and the last,
  // so a fuselage needs at least three, with the third near its fullest part.
  painted.Hull(kSkyBlue, kit.IsFar() ? std::vector{fuselage.front(), fuselage[2], fuselage.back()} : fuselage, 10);
  AddWing(painted, frame.Main, Airframe::kAileronFrom);
  AddWing(painted, frame.Tail, 0);
  // The fin ends at the tailplane's hinge line, and the rudder hangs behind it from the same
  // point. FinHeight counts from there, not from the ground or the fuselage.
  const Vec3 post = frame.Tail.Hinge(0);
  const float top = post.y + frame.FinHeight;
  kit.ExtrudeX(frame.Paint, {{post.z, post.y - 0.1f}, {post.z, top}, {post.z + 0.4f, top}, {post.z + 1.4f, post.y}},
               -0.04f, 0.04f);
  AddUndercarriage(kit, frame);
  AddWingMarkings(kit, frame.Main, frame.Army);
  models::Marking(kit.NotFar().Mirrored().At(flank, {0, 96, 0}), frame.Army, 0.3f);
}

void AddRadialEngine(const Kit& kit, Colour cowling, Vec3 hub, float radius) {
  // The hub is the propeller's place, and the cowling lies wholly behind it, from 0.12 to 1.2 m
  // back. The black disc sits 1 cm in front of the cowling's lip and fills the opening.
  const Kit engine = kit.NotFar().At(hub);
  engine.LatheZ(cowling,
                {{radius * 0.92f, -1.2f}, {radius, -0.5f}, {radius * 0.94f, -0.25f}, {radius * 0.72f, -0.12f}});
  engine.Disc(kBlack, kForward * -0.11f, radius * 0.7f, 10);
}

// An open frame, for the pilot to look through, and the fairing behind his head.
void AddCockpit(const Kit& kit, const Airframe& frame, float fairing) {
  // From here on the places are reckoned from the pilot's eye, so the cockpit follows when Eye is
  // moved.
  const Kit seat = kit.NotFar().At(frame.Eye);
  seat.Near().Pipe(kGunMetal,
                   {{-0.36f, -0.45f, 0.7f},
                    {-0.28f, 0.06f, 0.6f},
                    {-0.14f, 0.2f, 0.56f},
                    {0.14f, 0.2f, 0.56f},
                    {0.28f, 0.06f, 0.6f},
                    {0.36f, -0.45f, 0.7f}},
                   0.007f, 4);
  seat.Box(kBlackLeather, {0, -0.42f, 0.1f}, {0.62f, 0.14f, 1.1f}, {.Bevel = 0.05f});
  seat.Box(kGunMetal, {0, -0.33f, 0.68f}, {0.58f, 0.2f, 0.08f}, {.Top = {0.7f, 1}});
  // Three dials, 14 cm apart. The panel's rear face is at 0.64, so at 0.635 they stand 5 mm proud
  // of it, and the half turn makes them face the pilot.
  seat.Near()
      .At({-0.14f, -0.295f, 0.635f})
      .Repeated(3, kRight * 0.14f)
      .Turned({0, 180, 0})
      .Disc(kPlaster, kZero, 0.036f);
  // The fairing begins 0.3 m behind the eye and tapers to a point `fairing` metres further back.
  // With the eye at -0.5 and 2.6 m of fairing it ends at -3.4, which should still be over the
  // fuselage.
  seat.Hull(frame.Paint, {{-0.3f - fairing, {0.1f, 0.1f}, -0.55f}, {-0.3f, {0.5f, 0.95f}, -0.33f}}, 6);
}

// The glass lies wholly behind the eye, from 0.28 to 1.3 m, so none of it comes between the pilot
// and his view ahead. It is wider than the front of the fairing and encloses it.
void AddGlasshouse(const Kit& kit, Vec3 eye) {
  kit.NotFar().At(eye).Hull(kGlass, {{-1.3f, {0.3f, 0.5f}, -0.3f}, {-0.28f, {0.62f, 1.05f}, -0.3f}}, 6);
}

// The place is fixed and not taken from the wing, so it has to suit each airplane that uses it. At
// 3 m out the Fokker's leading edge is at about 0.96, which leaves 0.24 m of barrel showing.
void AddWingGuns(const Kit& kit) { kit.Near().Mirrored().Rod(kGunMetal, {3, 0, 0.3f}, {3, 0, 1.2f}, 0.035f, {}, 5); }

const Model kFokkerLook("FokkerXXI", [](Kit& kit) {
  const Airframe& frame = airframes::kFokker;
  AddAirframe(kit, frame,
              {{-4.7f, {0.12f, 0.4f}, 0.42f},
               {-2.6f, {0.72f, 1.05f}, 0.35f, 0.3f},
               {0, {1.1f, 1.35f}, 0.27f, 0.3f},
               {1.8f, {1.2f, 1.25f}, 0.3f}},
              {0.42f, 0.36f, -2.3f});
  AddRadialEngine(kit, kBlack.MixedWith(frame.Paint, 0.3f), frame.Propeller, 0.68f);
  AddCockpit(kit, frame, 2.6f);
  AddGlasshouse(kit, frame.Eye);
  AddWingGuns(kit);
  // The spats are placed from the wheel's hub and so follow the undercarriage.
  const Kit spats = kit.NotFar().Mirrored().At(frame.Wheel + kUp * 0.14f);
  spats.Hull(frame.Paint, {{-0.95f, {0.04f, 0.1f}}, {0, {0.38f, 0.66f}}, {0.55f, {0.14f, 0.25f}}}, 6);
  // The band is the fuselage's own section at each of its ends, made 4 cm wider and higher. At
  // -3.4 the hull measures about 0.49 by 0.80 and the band 0.53 by 0.84. It has to be worked out
  // again if the sections at -4.7 or -2.6 change, or it sinks into the hull.
  kit.NotFar().Hull(kYellow, {{-3.4f, {0.53f, 0.84f}, 0.377f, 0.22f}, {-2.95f, {0.66f, 0.98f}, 0.362f, 0.28f}}, 10);
});

const Model kI16Look("I16", [](Kit& kit) {
  const Airframe& frame = airframes::kI16;
  AddAirframe(kit, frame,
              {{-3.6f, {0.14f, 0.5f}, 0.42f},
               {-2, {0.85f, 1.1f}, 0.36f},
               {-0.2f, {1.35f, 1.4f}, 0.28f},
               {1.2f, {1.4f, 1.4f}, 0.3f}},
              {0.48f, 0.36f, -1.85f});
  AddRadialEngine(kit, kBlack, frame.Propeller, 0.76f);
  AddCockpit(kit, frame, 1.9f);
  AddWingGuns(kit);
});

const Model kI15Look("I15", [](Kit& kit) {
  const Airframe& frame = airframes::kI15;
  AddAirframe(kit, frame,
              {{-3.8f, {0.12f, 0.42f}, 0.42f},
               {-2.1f, {0.72f, 1}, 0.35f},
               {-0.2f, {1.15f, 1.3f}, 0.28f},
               {1.3f, {1.3f, 1.3f}, 0.3f}},
              {0.42f, 0.36f, -1.95f});
  AddRadialEngine(kit, kSovietRed, frame.Propeller, 0.72f);
  AddCockpit(kit, frame, 1.5f);
  // The upper wing is a measure of this look alone; the airframe's table knows only the lower one,
  // which carries the ailerons. AddWing is therefore told to leave no gap in it.
  constexpr Wing kUpper{5.1f, 1.72f, 1.35f, 1.25f, 1.1f, 0.1f, 0.1f};
  AddWing(Painted(kit, frame), kUpper, Airframe::kAileronTo);
  AddWingMarkings(kit, kUpper, frame.Army);
  const Kit struts = kit.NotFar().Mirrored();
  // The ends are set by hand to meet both wings: 3.1 m out, the upper one is at 1.72 + 0.1 * 0.61
  // = 1.78. They do not follow if either wing is moved.
  struts.Beam(kGunMetal, {2.9f, -0.05f, 0.2f}, {3.1f, 1.78f, 0.7f}, {0.05f, 0.25f});
  struts.Rod(kGunMetal, {0.4f, 0.8f, 0.7f}, {0.8f, 1.74f, 0.8f}, 0.03f, {}, 4);
  struts.Near().Rod(kSteel, {0.6f, -0.1f, 0.4f}, {3.1f, 1.75f, 0.7f}, 0.012f, {}, 3);
});

const Model kSturmovikLook("SturmovikIL2", [](Kit& kit) {
  const Airframe& frame = airframes::kSturmovik;
  AddAirframe(kit, frame,
              {{-6.3f, {0.12f, 0.36f}, 0.42f},
               {-3, {0.74f, 1}, 0.35f},
               {0, {1.1f, 1.4f}, 0.27f, 0.3f},
               {2.4f, {0.95f, 1.15f}, 0.28f, 0.3f},
               {3.7f, {0.5f, 0.52f}, 0.3f}},
              {0.42f, 0.36f, -2.7f});
  AddCockpit(kit, frame, 2);
  AddGlasshouse(kit, frame.Eye);
  AddWingGuns(kit);
  const Kit pods = kit.NotFar().Mirrored().At({frame.Wheel.x, -0.4f, 0});
  // The pods share the x of the wheels, which sit in them.
  pods.Hull(frame.Paint, {{-1.1f, {0.1f, 0.1f}}, {0.6f, {0.55f, 0.7f}}, {1.7f, {0.2f, 0.25f}}}, 6);
  kit.Near().Mirrored().Repeated(4, kForward * 0.3f).Box(kRust, {0.52f, 0.45f, 1.5f}, {0.12f, 0.09f, 0.16f});
});

void AddBomber(const Kit& kit, const Airframe& frame) {
  AddAirframe(kit, frame,
              {{-7.3f, {0.14f, 0.4f}, 0.5f},
               {-3.6f, {0.9f, 1.25f}, 0.38f, 0.2f},
               {0, {1.25f, 1.6f}, 0.25f, 0.3f},
               {3.2f, {1.1f, 1.4f}, 0.25f, 0.2f}},
              {0.53f, 0.38f, -3.2f});
  // The glass nose takes over where the last fuselage section ends, at 3.2, and is 2 cm smaller
  // there. It is drawn from afar too, or the hull would look cut off.
  kit.Hull(kGlass, {{3.2f, {1.08f, 1.38f}, 0.25f, 0.2f}, {4, {0.85f, 1.05f}, 0.22f}, {4.45f, {0.3f, 0.4f}, 0.2f}}, 10);
  AddCockpit(kit, frame, 2.4f);
  AddGlasshouse(kit, frame.Eye);
  kit.NotFar().Ball(kGlass, {0, 1, -2.4f}, {0.4f, 0.45f, 0.6f}, 6);
  kit.Near().Rod(kGunMetal, {0, 1.25f, -2.7f}, {0, 1.5f, -3.6f}, 0.03f, {}, 4);
  // The product keeps only the x of the propeller's place, so the nacelles' own y and z count from
  // the wing's root.
  const Kit nacelles = Painted(kit, frame).NotFar().Mirrored().At(AtHeight(frame.Propeller, 0) * kRight);
  nacelles.Hull(kSkyBlue, {{-1.6f, {0.15f, 0.15f}, -0.1f}, {0.8f, {1, 1.3f}, -0.1f}, {2.2f, {1.05f, 1.1f}, 0.1f}}, 8);
  // The mirroring comes before the move to the hub, so the second engine lands at -2.5. The
  // cowling reaches back to 1.9 and overlaps the nacelle, which ends at 2.2.
  AddRadialEngine(kit.Mirrored(), BySide(frame.Army, kYellow, kGunMetal), frame.Propeller, 0.6f);
}

const Model kFinnishBomberLook("TupolevSB2FIN", [](Kit& kit) { AddBomber(kit, airframes::kFinnishBomber); });
const Model kSovietBomberLook("TupolevSB2RUS", [](Kit& kit) { AddBomber(kit, airframes::kSovietBomber); });

// Both bombers share one set of measures and differ in look, side and paint. Only the address of
// `look` is kept, so it must outlive the airframe. The wheels touch at -1.42 - 0.48 = -1.9, which
// the template's raise has to match.
constexpr Airframe Bomber(const Model& look, Side side, Colour paint) {
  return {.Look = &look,
          .Army = side,
          .Paint = paint,
          .Main = {9.5f, -0.05f, 1.7f, 3.3f, 1.1f, 1.2f, 0.7f, 0.55f},
          .Tail = {2.7f, 0.55f, -5.9f, 1.1f, 0.6f, 0.5f, 0, 0.55f},
          .FinHeight = 2,
          .Nose = 4.4f,
          .Eye = {0, 1.42f, 1.7f},
          .Propeller = {2.5f, 0.1f, 3.1f},
          .Wheel = {2.5f, -1.42f, 1.2f},
          .WheelRadius = 0.48f};
}

// `tail` is the z of the rear edge, and the fins reach `length` forward from it at the root and
// half of that at `span`.
void AddFins(const Kit& kit, Colour colour, float tail, float length, float span) {
  kit.Around(4, kForward)
      .Sheet(colour, {{0, 0, tail + length}, {span, 0, tail + length / 2}, {span, 0, tail}, {0, 0, tail}});
}

}  // namespace

// With constinit these tables are ready before run-time initialisers start, so models and
// templates elsewhere can read them in whatever order they are set up. In each table the tail's
// sweep equals its root chord less its tip chord, here 0.8 - 0.45 = 0.35. That keeps the hinge
// line straight across, as one elevator serves both halves.
constinit const Airframe airframes::kFokker{.Look = &kFokkerLook,
                                            .Army = Side::kFinnish,
                                            .Paint = kFinnishGreen,
                                            .Main = {5.5f, -0.28f, 1.15f, 1.9f, 1, 0.35f, 0.42f},
                                            .Tail = {1.7f, 0.5f, -3.8f, 0.8f, 0.45f, 0.35f},
                                            .FinHeight = 1.25f,
                                            .Nose = 2.8f,
                                            .Eye = {0, 1.3f, -0.5f},
                                            .Propeller = {0, 0.3f, 2.85f},
                                            .Wheel = {1.5f, -1.34f, 0.95f}};
constinit const Airframe airframes::kI16{.Look = &kI16Look,
                                         .Army = Side::kSoviet,
                                         .Paint = kSovietGreen,
                                         .Main = {4.5f, -0.25f, 1, 2.2f, 0.9f, 0.1f, 0.28f},
                                         .Tail = {1.7f, 0.5f, -2.6f, 0.9f, 0.4f, 0.5f},
                                         .FinHeight = 1.1f,
                                         .Nose = 2.1f,
                                         .Eye = {0, 1.36f, -0.9f},
                                         .Propeller = {0, 0.3f, 2.15f},
                                         .Wheel = {1.15f, -1.2f, 0.85f}};
constinit const Airframe airframes::kI15{.Look = &kI15Look,
                                         .Army = Side::kSoviet,
                                         .Paint = kBrightSteel,
                                         .Main = {3.9f, -0.28f, 0.7f, 1, 0.85f, 0.05f, 0.25f},
                                         .Tail = {1.6f, 0.5f, -2.95f, 0.75f, 0.4f, 0.35f},
                                         .FinHeight = 1.1f,
                                         .Nose = 2.2f,
                                         .Eye = {0, 1.3f, -1},
                                         .Propeller = {0, 0.3f, 2.25f},
                                         .Wheel = {0.9f, -1.24f, 0.8f}};
constinit const Airframe airframes::kSturmovik{.Look = &kSturmovikLook,
                                               .Army = Side::kSoviet,
                                               .Paint = kWhitewash,
                                               .Main = {7.2f, -0.3f, 1.35f, 2.8f, 1.1f, 1.1f, 0.55f, 0.5f},
                                               .Tail = {2.4f, 0.5f, -4.9f, 1.25f, 0.45f, 0.8f},
                                               .FinHeight = 1.4f,
                                               .Nose = 3.7f,
                                               .Eye = {0, 1.34f, 0},
                                               .Propeller = {0, 0.3f, 3.8f},
                                               .Wheel = {1.75f, -1.34f, 1}};
constinit const Airframe airframes::kFinnishBomber = Bomber(kFinnishBomberLook, Side::kFinnish, kFinnishGreen);
constinit const Airframe airframes::kSovietBomber = Bomber(kSovietBomberLook, Side::kSoviet, kNavyGrey);

// The wedge is white so that the tint alone gives its colour, and its hinge is at z = 0, so that
// scaling it does not shift the hinge.
const Model models::kControlSurface("ControlSurface", [](Kit& kit) {
  kit.NotFar().Tinted().ExtrudeX(palette::kWhite, {{0, 0.035f}, {0, -0.035f}, {-1, 0}}, -0.5f, 0.5f);
});

const Model models::kRudder("AirplaneRudder", [](Kit& kit) {
  kit.NotFar().Tinted().ExtrudeX(palette::kWhite, {{0, -0.2f}, {0, 1}, {-0.55f, 0.93f}, {-1, 0.5f}, {-0.9f, -0.05f}},
                                 -0.03f, 0.03f);
});

const Model models::kPropeller("AirplanePropeller", [](Kit& kit) {
  kit.NotFar().LatheZ(kSteel, {{0.22f, -0.14f}, {0.19f, 0.14f}, {0, 0.4f}}, 8);
  const Kit blades = kit.NotFar().Around(3, kForward);
  blades.Sheet(kBlack,
               {{-0.04f, 0, 0}, {-0.11f, 0.6f, 0.04f}, {-0.06f, 1.2f, 0}, {0.06f, 1.2f, 0}, {0.11f, 0.6f, -0.04f}});
  blades.Sheet(kYellow, {{-0.06f, 1.2f, 0}, {0, 1.36f, 0}, {0.06f, 1.2f, 0}});
});

// Two faces, 1 cm to either side of the hub, show the blur from in front and from behind. The
// radius is that of the blades' tips.
const Model models::kPropellerDisc("AirplanePropellerDisc", [](Kit& kit) {
  kit.NotFar().Grain(0).Mirrored(kForward).Disc(kIron, kForward * 0.01f, 1.36f, 20);
});

// From the shoulders up, about his eyes.
const Model models::kAirman("Airman", [](Kit& kit) {
  const Kit man = kit.NotFar();
  man.Ball(kLeather, {0, 0, -0.08f}, {0.125f, 0.14f, 0.135f}, 7);
  man.Near().Ball(kSkin, {0, -0.05f, -0.02f}, 0.095f, 6);
  man.Near().Box(kGlass, {0, 0.015f, 0.045f}, {0.17f, 0.05f, 0.05f});
  man.Box(kLeather, {0, -0.27f, -0.1f}, {0.48f, 0.26f, 0.26f}, {.Top = {0.7f, 0.8f}});
});

const Model models::kAerialBomb("AerialBomb", [](Kit& kit) {
  kit.LatheZ(kArmourGrey, {{0.04f, -0.6f}, {0.16f, -0.15f}, {0.16f, 0.3f}, {0.1f, 0.5f}, {0, 0.6f}}, 8);
  AddFins(kit.NotFar().Turned({0, 0, 45}), kIron, -0.7f, 0.45f, 0.21f);
});

const Model models::kAerialRocket("AerialRocket", [](Kit& kit) {
  kit.LatheZ(kSteel, {{0.05f, -0.45f}, {0.06f, 0.3f}, {0, 0.5f}}, 6);
  AddFins(kit.Near().Turned({0, 0, 45}), kSovietRed, -0.47f, 0.25f, 0.14f);
});

}  // namespace motti
