/*
 * Builds the meshes that land vehicles share: track bands, plates, guns, small fittings and
 * wheels. Each function draws into the kit it is given, whose filters decide at which level of
 * detail a piece appears, so the same call serves near and far models. Tracks::Axles feeds both
 * the band drawn here and the wheels that the rig places, which keeps the two in line.
 */
#include "content/vehicles/vehicle_parts.h"

#include <algorithm>

#include "content/models/markings.h"

namespace motti {
namespace {

constexpr float kBandThickness = 0.07f;

}  // namespace

std::vector<Axle> Tracks::Axles() const {
  // The end wheels must stay first, because the rig gives the first two entries sprockets and the
  // rest road wheels.
  std::vector<Axle> axles{Front, Rear};
  for (int i = 0; i < RoadWheels; ++i) {
    // Spreads the wheels evenly with one at either end: four from 1.5 to -1.5 stand at 1.5, 0.5,
    // -0.5 and -1.5. The division needs RoadWheels to be 0 or at least 2.
    const float z = Lerp(FirstZ, LastZ, static_cast<float>(i) / static_cast<float>(RoadWheels - 1));
    // Raised by the thickness of the band that runs beneath. A wheel of radius 0.4 has its centre
    // at 0.47, so the band's outer face comes down about to the ground.
    axles.push_back({z, RoadWheelRadius + kBandThickness, RoadWheelRadius});
  }
  return axles;
}

namespace models {
namespace {

using namespace palette;

constexpr Colour kTrackLink = Colour::Hex(0x4b4744);

// A string drawn tight around the wheels, `gap` clear of them, in the plane x = 0.
Points Around(const std::vector<Axle>& axles, int corners, float gap) {
  Points path;
  for (int i = 0; i < corners; ++i) {
    // The half step keeps corners off the straight-down direction. With 16 corners the two lowest
    // lie at 258.75 and 281.25 degrees, one leaning to the rear and one to the front, so they
    // settle on the last and the first road wheel and the bottom run is level.
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(corners);
    const Vec3 out{0, std::sin(angle), std::cos(angle)};
    // Finds the wheel that reaches furthest in this direction. Looking straight ahead, a wheel at
    // z = 2 with radius 0.3 reaches 2.3 and beats one at 1.5 with radius 0.4, which reaches 1.9.
    // The gap plays no part in the choice, so paths with different gaps match corner for corner.
    const Axle wheel = std::ranges::max(axles, {}, [&](const Axle& a) { return a.Y * out.y + a.Z * out.z + a.Radius; });
    path.push_back(Vec3{0, wheel.Y, wheel.Z} + out * (wheel.Radius + gap));
  }
  return path;
}

Points Ring(const Outline& half, float y) {
  Points ring;
  for (const Vec2& point : half) ring.emplace_back(point.x, y, point.y);
  // Goes back along the mirrored half, which closes the loop: (1, 2), (1, -2) is followed by (-1,
  // -2), (-1, 2). Rings are joined by index, so the foot and the top of a hull need equally many
  // points.
  for (auto point = half.rbegin(); point != half.rend(); ++point) ring.emplace_back(-point->x, y, point->y);
  return ring;
}

void WheelPair(const Kit& kit, Colour rim, int holes) {
  const Kit wheel = kit.NotFar().Mirrored();
  wheel.Open().Wheel(rim, {0.88f, 0, 0}, 1, 0.18f, 10);
  const Kit face = wheel.At({0.97f, 0, 0}, {0, 90, 0});
  face.Disc(rim, kZero, 1, 10);
  // Each layer of the face lies 0.01 further out than the one below, or they would flicker through
  // each other.
  face.Tinted().Disc(kPaintShade, {0, 0, 0.01f}, 0.8f, 8);
  face.Near().Tinted().Disc(kPaintDark, {0, 0, 0.02f}, 0.24f, 5);
  face.Near()
      .Around(holes, kForward)
      .Face(kBlack, {{0, 0.34f, 0.02f}, {0.16f, 0.66f, 0.02f}, {-0.16f, 0.66f, 0.02f}}, kForward);
}

}  // namespace

void TrackBands(const Kit& kit, const Tracks& tracks) {
  const Kit side = kit.Mirrored();
  const Vec3 outer = kRight * tracks.Outer;
  const Vec3 inner = kRight * (tracks.Outer - tracks.Width);
  if (kit.IsFar()) {
    // Round the end wheels, so that the band ends where the hull does.
    const Axle& front = tracks.Front;
    const Axle& rear = tracks.Rear;
    // From afar one slab across the whole width stands for both tracks.
    kit.ExtrudeX(kTrackLink,
                 {{tracks.FirstZ, 0},
                  {front.Z + front.Radius, front.Y},
                  {front.Z, front.Y + front.Radius},
                  {rear.Z, rear.Y + rear.Radius},
                  {rear.Z - rear.Radius, rear.Y},
                  {tracks.LastZ, 0}},
                 -outer.x, outer.x);
    return;
  }
  const int corners = kit.ByDetail(16, 12, 0);
  const Points outside = Around(tracks.Axles(), corners, kBandThickness);
  const Points inside = Around(tracks.Axles(), corners, 0);
  for (int i = 0; i < corners; ++i) {
    const int next = (i + 1) % corners;
    // The sum of the band's thickness at both corners points away from the loop, and serves as the
    // normal of the outer face and, negated, of the inner one.
    const Vec3 out = outside[i] - inside[i] + outside[next] - inside[next];
    side.Face(kTrackLink, {outside[i] + outer, outside[next] + outer, inside[next] + outer, inside[i] + outer}, kRight);
    side.Face(kCharred, {inside[i] + outer, inside[next] + outer, inside[next] + inner, inside[i] + inner}, -out);
    const float length = Distance(outside[i], outside[next]);
    // The count is even, so each split stretch ends dark and the next begins light. A length of 1
    // gives 2 * 4 = 8 links, and a tiny one still gets 2. Stretches of 1.5 or more stay whole.
    const int links = kit.IsNear() && length < 1.5f ? 2 * std::max(1, RoundToInt(length / 0.25f)) : 1;
    const Vec3 step = (outside[next] - outside[i]) / static_cast<float>(links);
    for (int link = 0; link < links; ++link) {
      const Vec3 from = outside[i] + step * static_cast<float>(link);
      side.Face(kTrackLink.Shaded(link % 2 == 0 ? 1.1f : 0.65f),
                {from + outer, from + step + outer, from + step + inner, from + inner}, out);
    }
  }
  const float top = (tracks.Front.Y + tracks.Front.Radius + tracks.Rear.Y + tracks.Rear.Radius) / 2;
  // One more gap than there are rollers leaves room at both ends: three between -2 and 2 stand at
  // -1, 0 and 1.
  const float gap = (tracks.Front.Z - tracks.Rear.Z) / static_cast<float>(tracks.Rollers + 1);
  side.Near()
      .If(tracks.Rollers > 0)
      .Repeated(tracks.Rollers, kForward * gap)
      .At({outer.x - 0.06f, top - 0.12f, tracks.Rear.Z + gap}, {0, 90, 0})
      .Disc(kIron, kZero, 0.12f, 7);
}

void TrackGuards(const Kit& kit, const Tracks& tracks, float height) {
  const float front = tracks.Front.Z + 0.1f;
  const float rear = tracks.Rear.Z - 0.1f;
  const Outline side{{front + 0.32f, height - 0.16f}, {front, height + 0.03f}, {rear, height + 0.03f},
                     {rear - 0.3f, height - 0.16f},   {rear, height - 0.02f},  {front, height - 0.02f}};
  kit.NotFar().Tinted().Mirrored().ExtrudeX(kPaintShade, side, tracks.Outer - tracks.Width - 0.03f,
                                            tracks.Outer + 0.02f);
}

void Plates(const Kit& kit, const Outline& foot, float foot_y, const Outline& top, float top_y) {
  kit.Tinted().Loft(kPaint, {Ring(foot, foot_y), Ring(top, top_y)});
}

void OpenPlates(const Kit& kit, const Outline& foot, float foot_y, const Outline& top, float top_y) {
  const Points low = Ring(foot, foot_y);
  const Points high = Ring(top, top_y);
  // Walks both rings together and joins the last point to the first. The top ring must be no
  // shorter than the foot.
  for (std::size_t i = 0; i < low.size(); ++i) {
    const std::size_t next = (i + 1) % low.size();
    kit.Tinted().Sheet(kPaint, {low[i], low[next], high[next], high[i]});
  }
}

void GunTube(const Kit& kit, float length, float radius, bool muzzle_brake) {
  const Kit paint = kit.Tinted();
  paint.Rod(kPaintShade, kZero, kForward * length, radius * 1.3f, radius);
  paint.NotFar().Rod(kPaint, kZero, kForward * length * 0.3f, radius * 1.8f, radius * 1.6f);
  paint.NotFar()
      .If(muzzle_brake)
      .Rod(kPaintDark, kForward * (length - 0.3f), kForward * length, radius * 1.9f, radius * 1.6f);
  // Just beyond the muzzle, since a disc level with the end of the tube would flicker against it.
  kit.Near().Disc(kBlack, kForward * (length + 0.01f), radius * 0.75f, 6);
}

void Hatch(const Kit& kit, Vec3 at, float radius) {
  kit.NotFar().Tinted().Rod(kPaintShade, at, at + kUp * 0.06f, radius, radius * 0.88f);
}

void Cupola(const Kit& kit, Vec3 at) {
  const Kit cupola = kit.NotFar().At(at);
  cupola.Tinted().Lathe(kPaintShade, {{0.33f, 0}, {0.33f, 0.22f}, {0.2f, 0.31f}, {0, 0.32f}}, 8);
  cupola.Near().Around(4).Face(
      kBlack, {{-0.08f, 0.1f, 0.335f}, {0.08f, 0.1f, 0.335f}, {0.08f, 0.16f, 0.335f}, {-0.08f, 0.16f, 0.335f}},
      kForward);
}

void Grille(const Kit& kit, Vec3 at, Vec2 size) {
  constexpr int kSlats = 5;
  const float gap = size.y / kSlats;
  const float x = size.x * 0.45f;
  kit.NotFar().Tinted().Box(kPaintShade, at, {size.x, 0.08f, size.y});
  // Each dark strip fills half a gap, and the first starts a quarter gap in, which centres the
  // set. At a length of 1 the gap is 0.2 and the strips run from -0.45 to 0.45. The height of
  // 0.048 clears the top of the box at 0.04.
  kit.NotFar()
      .At(at + Vec3{0, 0.048f, gap * 0.25f - size.y / 2})
      .Repeated(kSlats, kForward * gap)
      .Face(kCharred, {{-x, 0, 0}, {x, 0, 0}, {x, 0, gap / 2}, {-x, 0, gap / 2}}, kUp);
}

void Headlamp(const Kit& kit, Vec3 at) {
  kit.Near().Rod(kGunMetal, at - kForward * 0.14f, at, 0.05f, 0.11f, 6);
  kit.Near().Disc(kPlaster, at + kForward * 0.005f, 0.09f, 6);
}

void VisionSlit(const Kit& kit, Vec3 at) {
  kit.Near().Tinted().Box(kPaintShade, at, {0.42f, 0.2f, 0.08f});
  kit.Near()
      .At(at + kForward * 0.045f)
      .Face(kBlack, {{-0.15f, 0, 0}, {0.15f, 0, 0}, {0.15f, 0.04f, 0}, {-0.15f, 0.04f, 0}}, kForward);
}

void BallMount(const Kit& kit, Vec3 at) {
  kit.Near().Tinted().Rod(kPaintShade, at, at + kForward * 0.14f, 0.16f, 0.08f, 6);
  kit.Near().Rod(kGunMetal, at, at + kForward * 0.5f, 0.025f, {}, 4);
}

void Aerial(const Kit& kit, Vec3 at) { kit.Near().Rod(kGunMetal, at, at + Vec3{0, 1.7f, -0.15f}, 0.016f, 0.008f, 3); }

void Tools(const Kit& kit, Vec3 at) {
  const Kit near = kit.Near().At(at);
  near.Beam(kPlank, {0.06f, 0, -0.45f}, {0.06f, 0, 0.35f}, {0.04f, 0.04f});
  near.Box(kIron, {0.06f, 0, 0.48f}, {0.18f, 0.03f, 0.26f});
  near.Beam(kGunMetal, {-0.08f, 0, -0.6f}, {-0.08f, 0, 0.4f}, {0.03f, 0.03f});
}

const Model kRoadWheels("RoadWheels", [](Kit& kit) { WheelPair(kit, kRubber, 3); });

const Model kSprockets("Sprockets", [](Kit& kit) { WheelPair(kit, kIron, 6); });

const Model kTyre("Tyre", [](Kit& kit) {
  // Lays the lathe's z axis along the axle, so the faces below are drawn towards z and end up
  // looking sideways.
  const Kit wheel = kit.Turned({0, 90, 0});
  wheel.Far().LatheZ(kRubber, {{0, -0.25f}, {1, -0.25f}, {1, 0.25f}, {0, 0.25f}});
  wheel.NotFar().LatheZ(kRubber,
                        {{0.58f, -0.2f}, {0.85f, -0.28f}, {1, -0.15f}, {1, 0.15f}, {0.85f, 0.28f}, {0.58f, 0.2f}}, 12);
  const Kit face = wheel.NotFar().Mirrored(kForward);
  face.Tinted().Disc(kPaintShade, {0, 0, 0.21f}, 0.62f, 10);
  face.Near()
      .Around(5, kForward)
      .Face(kBlack, {{0, 0.24f, 0.22f}, {0.11f, 0.48f, 0.22f}, {-0.11f, 0.48f, 0.22f}}, kForward);
});

const Model kFinnishVehicleMarking("FinnishVehicleMarking", [](Kit& kit) { Marking(kit, Side::kFinnish, 1); });
const Model kSovietVehicleMarking("SovietVehicleMarking", [](Kit& kit) { Marking(kit, Side::kSoviet, 1); });

}  // namespace models
}  // namespace motti
