/*
 * Builds shapes out of triangles and appends them to a mesh that the caller owns and must keep
 * alive. The solids come down to rings of points, which Loft() joins into a skin; the polygons of
 * skins, flat shapes and added meshes go to Emit(), which splits them, places each copy, and
 * settles colour and facing. Modifiers return a copy of the kit with other settings or another
 * list of placements, and the copies write to the same mesh. A kit builds nothing when its list of
 * placements is empty.
 */
#include "platform/render/kit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/matrix.hpp>
#include <numeric>

namespace motti {
namespace {

constexpr float kLeastArea = 1e-10f;

Vec3 Unit(Vec3 vector) { return vector == kZero ? kZero : vector / Length(vector); }

// Twice the polygon's area, along its normal.
Vec3 AreaOf(const Points& corners) {
  // The triangles fanned from corner 0 carry signs, so the parts outside a concave outline cancel
  // out. Fewer than three corners give zero.
  Vec3 area = kZero;
  for (size_t i = 2; i < corners.size(); ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return area;
}

Points Reversed(Points points) {
  std::ranges::reverse(points);
  return points;
}

// Cuts off ears, so that concave outlines come out right.
std::vector<std::array<Vec3, 3>> Triangulate(Points corners) {
  // Repeated neighbours go first: a quad that ends in a tip arrives as {a, b, t, t} and becomes a
  // triangle, and a ring shrunk to a point leaves nothing.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  const Vec3 normal = Unit(AreaOf(corners));
  const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return Dot(Cross(b - a, c - a), normal); };
  const auto corner_at = [&](size_t i) {
    return std::array{corners[i], corners[(i + 1) % corners.size()], corners[(i + 2) % corners.size()]};
  };
  // An ear turns the same way as the outline and holds no other corner, not even on its edge.
  // Corners at the same place as one of its own are passed over.
  const auto is_ear = [&](const std::array<Vec3, 3>& t) {
    return turn(t[0], t[1], t[2]) > 0 && std::ranges::none_of(corners, [&](Vec3 p) {
             return p != t[0] && p != t[1] && p != t[2] && turn(t[0], t[1], p) >= 0 && turn(t[1], t[2], p) >= 0 &&
                    turn(t[2], t[0], p) >= 0;
           });
  };
  std::vector<std::array<Vec3, 3>> triangles;
  while (corners.size() >= 3) {
    // If no corner qualifies, the search stops at the last index and that one is cut anyway, so
    // the loop ends and n corners give n - 2 triangles.
    size_t ear = 0;
    while (ear + 1 < corners.size() && !is_ear(corner_at(ear))) ++ear;
    triangles.push_back(corner_at(ear));
    corners.erase(corners.begin() + (ear + 1) % corners.size());
  }
  return triangles;
}

// A point on a circle of radius 1, started so that the shape has a flat bottom and is the same on left and right.
Vec2 OnCircle(int index, int sides) {
  // The half step puts four sides at 45, 135, 225 and 315 degrees, which RingsOf() can square into
  // exact corners.
  const float angle = 2 * kPi * (index + 0.5f) / sides;
  return {std::sin(angle), -std::cos(angle)};
}

Vec3 FromSide(Vec2 point, float x) { return {x, point.y, point.x}; }
Vec3 FromPlan(Vec2 point, float y) { return {point.x, y, point.y}; }
Vec3 FromFront(Vec2 point, float z) { return {point.x, point.y, z}; }

std::vector<Points> RingsOf(const std::vector<Section>& sections, int sides, Vec3 (*place)(Vec2, float)) {
  std::vector<Points> rings;
  for (const Section& section : sections) {
    Points& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const Vec2 round = OnCircle(i, sides);
      const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
      ring.push_back(
          place(Lerp(round, square, section.Square) * section.Size * 0.5f + Vec2(0, section.Centre), section.At));
    }
  }
  return rings;
}

std::vector<Section> SectionsOf(const Outline& profile) {
  std::vector<Section> sections;
  for (Vec2 point : profile) sections.push_back({point.y, Vec2(2 * point.x)});
  return sections;
}

Outline Inset(const Outline& outline, float by) {
  float area = 0;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
  }
  const auto inwards = [&](Vec2 from, Vec2 to) {
    return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * (area > 0 ? 1.0f : -1.0f);
  };
  Outline inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = inwards(outline[(i + count - 1) % count], outline[i]);
    const Vec2 after = inwards(outline[i], outline[(i + 1) % count]);
    // Moves both edges in by the same distance: at a square corner the dot product is 0, and the
    // corner moves by `by` along each normal. The floor of 0.5 curbs the long spikes at corners
    // sharper than 60 degrees.
    inset.push_back(outline[i] + (before + after) * (by / std::max(1 + glm::dot(before, after), 0.5f)));
  }
  return inset;
}

// Turns +z along `direction`, keeping x level.
Quat Along(Vec3 direction) {
  const Vec3 unit = Unit(direction);
  return FromAngles(Degrees(-std::asin(Clamp(unit.y, -1, 1))), Degrees(std::atan2(unit.x, unit.z)), 0);
}

}  // namespace

float Wobble(int seed) {
  std::uint32_t bits = static_cast<std::uint32_t>(seed) * 0x9e3779b9u + 0x7f4a7c15u;
  bits = (bits ^ bits >> 16) * 0x85ebca6bu;
  bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
  // The top 16 bits, 0 to 65535, map to -1 to 1.
  return (bits >> 16) / 32767.5f - 1;
}

Kit::Kit(Mesh& mesh, Detail detail) : mesh_(&mesh), detail_(detail) {}

// Combines each outer placement with each inner one, so counts multiply: Mirrored() and then
// Repeated(5) gives ten. The inner one acts first, within the outer one's axes, and if either list
// is empty, so is the result.
Kit Kit::Within(const std::vector<Placement>& inner) const {
  Kit kit = *this;
  kit.placements_.clear();
  for (const Placement& outer : placements_) {
    for (const Placement& one : inner) {
      kit.placements_.push_back({outer.Axes * one.Axes, outer.Origin + outer.Axes * one.Origin});
    }
  }
  return kit;
}

Kit Kit::At(Vec3 position, Vec3 angles) const { return At(position, FromAngles(angles)); }

Kit Kit::At(Vec3 position, Quat rotation) const { return Within({{glm::mat3_cast(rotation), position}}); }

Kit Kit::Scaled(Vec3 scale) const { return Within({{glm::mat3(kRight * scale, kUp * scale, kForward * scale)}}); }

// Keeps the original beside its reflection. The formula holds only for an axis of length 1.
Kit Kit::Mirrored(Vec3 axis) const { return Within({{}, {glm::mat3(1) - 2.0f * glm::outerProduct(axis, axis)}}); }

Kit Kit::Repeated(int count, Vec3 step) const {
  std::vector<Placement> copies;
  copies.reserve(count);
  for (int i = 0; i < count; ++i) copies.push_back({.Origin = step * static_cast<float>(i)});
  return Within(copies);
}

Kit Kit::Around(int count, Vec3 axis) const {
  std::vector<Placement> copies;
  copies.reserve(count);
  for (int i = 0; i < count; ++i) copies.push_back({glm::mat3_cast(AboutAxis(axis, 360.0f * i / count))});
  return Within(copies);
}

Kit Kit::If(bool wanted) const { return wanted ? *this : Within({}); }

Kit Kit::AtMost(Detail detail) const {
  Kit kit = *this;
  // Relies on coarser levels having greater values in Detail.
  kit.detail_ = std::max(detail_, detail);
  return kit;
}

Kit Kit::Glowing() const {
  Kit kit = Grain(0);
  kit.finish_ = Finish::kGlowing;
  return kit;
}

Kit Kit::Lamplit() const {
  Kit kit = Grain(0);
  kit.finish_ = Finish::kLamplit;
  return kit;
}

Kit Kit::Tinted() const {
  Kit kit = *this;
  kit.finish_ = Finish::kTinted;
  return kit;
}

Kit Kit::Grain(float share) const {
  Kit kit = *this;
  kit.grain_ = share;
  return kit;
}

Kit Kit::Capped(Colour top, float steepest) const {
  Kit kit = *this;
  kit.cap_ = top;
  // Emit() compares this with the normal's y: 50 degrees gives 0.643, and a level facet has 1.
  kit.cap_rise_ = std::cos(Radians(steepest));
  return kit;
}

Kit Kit::Open() const {
  Kit kit = *this;
  kit.open_ = true;
  return kit;
}

int Kit::Sides(int near) const {
  // For 12 sides this gives 12 near, 8 at the middle level and 4 far. A count below 4 stays as it
  // is.
  const int even = 2 * ByDetail(near, (near + 1) / 3, near / 5);
  return std::min(near, std::max(4, even));
}

void Kit::Box(Colour colour, Vec3 centre, Vec3 size, const BoxShape& shape) const {
  // The limits stop the cuts from meeting. A height of 0 gives no bevel, so the division by size.y
  // below is not reached with zero.
  const float bevel = IsNear() ? std::min({shape.Bevel, size.x * 0.3f, size.y * 0.5f, size.z * 0.3f}) : 0;
  const auto ring = [&](float share, float inset) {
    const Vec2 half = glm::max(Vec2(size.x, size.z) * 0.5f * Lerp(Vec2(1), shape.Top, share) - inset, Vec2(0));
    const Vec2 cut = glm::max(half - bevel, Vec2(0));
    const Outline quarter = bevel > 0 ? Outline{{half.x, cut.y}, {cut.x, half.y}} : Outline{half};
    Points points;
    for (Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      for (size_t i = 0; i < quarter.size(); ++i) {
        // Every other quadrant takes its points in reverse, or a bevelled outline would cross
        // itself.
        const Vec2 point = quarter[sign.x == sign.y ? i : quarter.size() - 1 - i] * sign + shape.Shift * share;
        points.push_back(centre + FromPlan(point, size.y * (share - 0.5f)));
      }
    }
    return points;
  };
  if (bevel > 0) return Loft(colour, {ring(0, 0), ring(1 - bevel / size.y, 0), ring(1, bevel)});
  Loft(colour, {ring(0, 0), ring(1, 0)});
}

void Kit::Beam(Colour colour, Vec3 from, Vec3 to, Vec2 size, const std::optional<Vec2>& end_size) const {
  // Four sides with Square at 1 come out as a full rectangle, and Sides(4) is 4 at every level.
  At(from, Along(to - from)).Hull(colour, {{0, size, 0, 1}, {Distance(from, to), end_size.value_or(size), 0, 1}}, 4);
}

void Kit::Rod(Colour colour, Vec3 from, Vec3 to, float radius, std::optional<float> end_radius, int sides) const {
  At(from, Along(to - from)).LatheZ(colour, {{radius, 0}, {end_radius.value_or(radius), Distance(from, to)}}, sides);
}

void Kit::Pipe(Colour colour, const Points& path, float radius, int sides) const {
  if (path.size() < 2) return;
  sides = Sides(sides);
  std::vector<Points> rings;
  // Carried from ring to ring and only straightened against each new direction, so the pipe does
  // not twist at its bends.
  Vec3 across = Rotate(Along(path[1] - path[0]), kRight);
  for (size_t i = 0; i < path.size(); ++i) {
    // At either end of the path one of the two steps is zero, and Unit() keeps it so, which leaves
    // the direction of the one segment there.
    const Vec3 before = path[i] - path[i > 0 ? i - 1 : i];
    const Vec3 after = path[std::min(i + 1, path.size() - 1)] - path[i];
    const Vec3 ahead = Unit(Unit(before) + Unit(after));
    across = Unit(across - ahead * Dot(across, ahead));
    Points& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const Vec2 round = OnCircle(side, sides) * radius;
      ring.push_back(path[i] + across * round.x + Cross(ahead, across) * round.y);
    }
  }
  Loft(colour, rings);
}

void Kit::Wheel(Colour colour, Vec3 centre, float radius, float width, int sides) const {
  Rod(colour, centre - kRight * (width / 2), centre + kRight * (width / 2), radius, {}, sides);
}

void Kit::Ball(Colour colour, Vec3 centre, Vec3 radii, int sides) const {
  // The reduced count serves the bands only; Lathe() gets the raw one, since it does its own
  // reducing. At near detail 8 sides give 4 bands.
  const int bands = std::max(2, (Sides(sides) + 1) / 2);
  Outline profile{{0, -1}};
  for (int i = 1; i < bands; ++i) profile.push_back({std::sin(kPi * i / bands), -std::cos(kPi * i / bands)});
  profile.push_back({0, 1});
  At(centre).Scaled(radii).Lathe(colour, profile, sides);
}

void Kit::Ball(Colour colour, Vec3 centre, float radius, int sides) const { Ball(colour, centre, Vec3(radius), sides); }

void Kit::Lathe(Colour colour, const Outline& profile, int sides) const { Column(colour, SectionsOf(profile), sides); }

void Kit::LatheZ(Colour colour, const Outline& profile, int sides) const { Hull(colour, SectionsOf(profile), sides); }

void Kit::Extrude(Colour colour, const Outline& outline, float from, float to, float bevel,
                  Vec3 (*place)(Vec2, float)) const {
  const auto ring = [&](const Outline& shape, float along) {
    Points points;
    for (Vec2 point : shape) points.push_back(place(point, along));
    return points;
  };
  if (bevel <= 0 || !IsNear()) return Loft(colour, {ring(outline, from), ring(outline, to)});
  const Outline inset = Inset(outline, bevel);
  // Signed, so that `to` may lie below `from`, and at most half the length, so that the two middle
  // rings do not pass each other.
  const float step = std::copysign(std::min(bevel, std::abs(to - from) / 2), to - from);
  Loft(colour, {ring(inset, from), ring(outline, from + step), ring(outline, to - step), ring(inset, to)});
}

void Kit::ExtrudeX(Colour colour, const Outline& side, float from_x, float to_x, float bevel) const {
  Extrude(colour, side, from_x, to_x, bevel, FromSide);
}

void Kit::ExtrudeY(Colour colour, const Outline& plan, float from_y, float to_y, float bevel) const {
  Extrude(colour, plan, from_y, to_y, bevel, FromPlan);
}

void Kit::ExtrudeZ(Colour colour, const Outline& front, float from_z, float to_z, float bevel) const {
  Extrude(colour, front, from_z, to_z, bevel, FromFront);
}

void Kit::Hull(Colour colour, const std::vector<Section>& sections, int sides) const {
  Loft(colour, RingsOf(sections, Sides(sides), FromFront));
}

void Kit::Column(Colour colour, const std::vector<Section>& sections, int sides) const {
  Loft(colour, RingsOf(sections, Sides(sides), FromPlan));
}

void Kit::Loft(Colour colour, const std::vector<Points>& rings) const {
  if (placements_.empty() || rings.size() < 2) return;
  // The first ring is reversed so that both ends and the walls agree, all facing out or all facing
  // in.
  std::vector<Points> faces{Reversed(rings.front()), rings.back()};
  const size_t end_faces = faces.size();
  for (size_t r = 1; r < rings.size(); ++r) {
    const Points& from = rings[r - 1];
    const Points& to = rings[r];
    // Indices wrap, so a ring of one point can meet a full ring. Each ring needs at least one
    // point.
    for (size_t i = 0; i < std::max(from.size(), to.size()); ++i) {
      faces.push_back({from[i % from.size()], from[(i + 1) % from.size()], to[(i + 1) % to.size()], to[i % to.size()]});
    }
  }
  // The closed skin has a positive volume only if it faces outwards.
  float volume = 0;
  // The ends count here even when Open() leaves them out below, since the sum over an unclosed
  // skin would depend on the point it is measured from.
  for (const Points& face : faces) {
    const Vec3 middle = std::accumulate(face.begin(), face.end(), kZero) / static_cast<float>(face.size());
    volume += Dot(middle - rings[0][0], AreaOf(face));
  }
  for (size_t i = open_ ? end_faces : 0; i < faces.size(); ++i)
    Emit(colour, volume < 0 ? Reversed(faces[i]) : faces[i]);
}

void Kit::Sheet(Colour colour, const Points& corners) const {
  Emit(colour, corners);
  Emit(colour, Reversed(corners));
}

void Kit::Face(Colour colour, const Points& corners, Vec3 outwards) const {
  Emit(colour, Dot(AreaOf(corners), outwards) < 0 ? Reversed(corners) : corners);
}

void Kit::Disc(Colour colour, Vec3 centre, float radius, int sides) const {
  At(centre).Face(colour, RingsOf({{0, Vec2(2 * radius)}}, Sides(sides), FromFront)[0], kForward);
}

void Kit::Add(const Model& model) const {
  Kit kit = *this;
  if (!placements_.empty()) model.Build(kit);
}

void Kit::Add(const Mesh& mesh) const {
  // Without grain the finished colours are not varied again, but placements and a cap still apply.
  Kit kit = Grain(0);
  for (const Triangle& triangle : mesh.Triangles) {
    kit.finish_ = triangle.Finish;
    kit.Emit(triangle.Colour, {triangle.A, triangle.B, triangle.C});
  }
}

void Kit::Emit(Colour colour, const Points& corners) const {
  const auto triangles = Triangulate(corners);
  for (const Placement& placement : placements_) {
    // A reflection reverses the order of the corners, so two of them swap below to keep the facet
    // facing outwards.
    const bool mirrored = glm::determinant(placement.Axes) < 0;
    // Seeded by the number of triangles so far, so a polygon has one shade per copy, and the same
    // calls in the same order give the same shades.
    const float shade = 1 + grain_ * Wobble(static_cast<int>(mesh_->Triangles.size()));
    const auto place = [&](Vec3 point) { return placement.Origin + placement.Axes * point; };
    for (const auto& [a, b, c] : triangles) {
      Triangle triangle{place(a), place(mirrored ? c : b), place(mirrored ? b : c), colour, finish_};
      // Tests twice the area, after scaling. It has to come before Normal(), as a collapsed
      // triangle has no direction, and the negation also drops corners that are not numbers.
      if (!(Length(Cross(triangle.B - triangle.A, triangle.C - triangle.A)) > kLeastArea)) continue;
      if (cap_ && triangle.Normal().y >= cap_rise_) triangle.Colour = *cap_;
      const Colour plain = triangle.Colour;
      // Limits the shade so that no channel is raised past 1: a brightest channel of 0.99 cuts
      // 1.03 to 1.01. The 0.5 keeps black from dividing by zero.
      triangle.Colour = plain.Shaded(std::min(shade, 1 / std::max({plain.R, plain.G, plain.B, 0.5f})));
      mesh_->Triangles.push_back(triangle);
    }
  }
}

}  // namespace motti
