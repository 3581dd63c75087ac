/*
 * Draws the parts of a building, from foundation to roof and debris, and records the collision
 * shapes that go with them. A Site is a small value that carries a drawing kit, a matching pose
 * and the wear; moving it with At moves both, so model and solids stay together. Walls go from the
 * room through four facades to horizontal layers with gaps, which are drawn and made solid in
 * separate passes. The amount of drawing depends on the kit's distance, but the solids do not.
 * Irregularities are seeded from position and wear, so that they repeat.
 */
#include "content/buildings/site.h"

#include <algorithm>
#include <array>

#include "content/models/palette.h"

namespace motti {

using namespace palette;

namespace {

// The height of one log or row. Walls are built of whole courses, so 2.5 m becomes 8 courses, or
// 2.4 m.
constexpr float kCourse = 0.3f;
constexpr float kFloorHeight = 0.06f;
// How far the stone reaches below the origin, so that no gap opens where the ground falls away.
constexpr float kFoundationDepth = 1.6f;
constexpr float kRampLength = 3.2f;
constexpr float kPlate = 0.22f;      // lifts a roof clear of the topmost logs
constexpr float kLogEnd = 0.35f;     // how far a log sticks out past the corner
constexpr float kRuinShare = 0.45f;  // of a wall's height, that stays solid

float ThicknessOf(Masonry kind) { return kind == Masonry::kPlanks ? 0.18f : kind == Masonry::kConcrete ? 0.6f : 0.32f; }

// One outer wall as seen from the room's centre: turn by Heading, then go out by Depth to the
// wall's middle line. Gaps points into the Room, which must outlive the facade.
struct Facade {
  float Heading, Length, Depth;
  const Openings* Gaps;
};

// Both side walls share room.Sides, so an opening listed there appears on each. For a room of 8 by
// 6 m the front is 8 m long at depth 3, and a side 6 m long at depth 4.
std::array<Facade, 4> FacadesOf(const Room& room) {
  return {{{0, room.Size.x, room.Size.y / 2, &room.Front},
           {180, room.Size.x, room.Size.y / 2, &room.Back},
           {90, room.Size.y, room.Size.x / 2, &room.Sides},
           {270, room.Size.y, room.Size.x / 2, &room.Sides}}};
}

// An upright rectangle that faces along z, to the side it lies on.
void Patch(const Kit& kit, Colour colour, Vec3 centre, Vec2 size) {
  const Vec3 across{size.x / 2, 0, 0};
  const Vec3 up{0, size.y / 2, 0};
  // The last argument gives the outward direction from the sign of centre.z, so a patch must not
  // lie at exactly z = 0.
  kit.Face(colour, {centre - across - up, centre + across - up, centre + across + up, centre - across + up},
           {0, 0, centre.z});
}

// A log house's gables are boarded.
Colour GableColour(const Room& room) {
  return room.Walls.Kind == Masonry::kLogs ? room.Walls.Paint.MixedWith(kPlank, 0.5f) : room.Walls.Paint;
}

// The corners keep one order, so that rectangles at different heights can be lofted corner to
// corner.
Points Rectangle(Vec2 half, float y) {
  return {{-half.x, y, -half.y}, {half.x, y, -half.y}, {half.x, y, half.y}, {-half.x, y, half.y}};
}

}  // namespace

// The two lists are borrowed, and copies made by At add to the same ones. Either may be null, and
// then nothing of that sort is recorded.
Site::Site(Kit kit, Wear wear, bool winter, std::vector<Shape>* solids, std::vector<Shape>* shelters)
    : kit_(std::move(kit)), wear_(wear), winter_(winter), solids_(solids), shelters_(shelters) {}

// Kit and pose must change together, or the solids would part from the drawing. The new position
// is read in the old frame, so At(kZero, 90).At({0, 0, 4}) ends 4 m out along the turned z axis.
Site Site::At(Vec3 position, float heading) const {
  Site moved = *this;
  moved.kit_ = kit_.At(position, Vec3{0, heading, 0});
  moved.pose_ = {pose_.ToWorld(position), pose_.Rotation * FromHeading(heading)};
  return moved;
}

// Scarred and holed buildings share the light charring of 0.14.
Colour Site::Worn(Colour paint) const { return paint.MixedWith(kCharred, IsIntact() ? 0 : IsRuined() ? 0.38f : 0.14f); }

Kit Site::Outdoors() const { return winter_ ? kit_.Capped(kSnow, 52) : kit_; }

// Depends on position and wear alone, so a wall looks the same each time it is built, but differs
// from its neighbours and from its other states.
int Site::Seed() const { return RoundToInt(Dot(pose_.Position, {37, 11, 53})) + 101 * static_cast<int>(wear_); }

void Site::Solid(Vec3 centre, Vec3 size) const {
  if (solids_) solids_->push_back(Shape::Box(size, pose_.ToWorld(centre), AnglesOf(pose_.Rotation)));
}

void Site::Shelter(const Room& room, const Roofing& roofing) const {
  // The box takes in 70% of the roof's rise: walls of 2.5 m under a rise of 2 m give a box 3.9 m
  // high, standing on the origin's level.
  const float height = room.Height + roofing.Rise * 0.7f;
  if (shelters_) {
    shelters_->push_back(
        Shape::Box({room.Size.x, height, room.Size.y}, pose_.ToWorld(kUp * (height / 2)), AnglesOf(pose_.Rotation)));
  }
}

void Site::SolidHull(const Points& points) const {
  if (!solids_) return;
  Points placed;
  // A hull is given without a pose of its own, so each point is moved beforehand.
  for (const Vec3& point : points) placed.push_back(pose_.ToWorld(point));
  solids_->push_back(Shape::Hull(std::move(placed)));
}

void Site::Foundation(const Room& room, Colour floor) const {
  // With the size below, this puts the stone from y = -1.6 to 0.06, and 0.2 m beyond the room on
  // each side.
  const Vec3 centre{0, (kFloorHeight - kFoundationDepth) / 2, 0};
  const Vec3 size{room.Size.x + 0.4f, kFoundationDepth + kFloorHeight, room.Size.y + 0.4f};
  kit_.Box(kStone, centre, size);
  // Lifted 0.02 above the stone, so that the two surfaces do not coincide.
  kit_.NotFar().Face(Worn(floor), Rectangle(room.Size / 2.0f, kFloorHeight + 0.02f), kUp);
  Solid(centre, size);

  for (const Facade& facade : FacadesOf(room)) {
    const Site wall = At(kZero, facade.Heading).At({0, 0, facade.Depth + 0.2f});
    for (const Opening& door : *facade.Gaps) {
      // An opening with a raised sill is no way in and gets no ramp.
      if (door.Sill > 0) continue;
      // Points are (distance out, height). The ramp sinks below the origin's level after about
      // 0.12 m, so on level ground it is nearly all buried; the rest serves where the ground
      // drops.
      const Outline slope{{0, kFloorHeight}, {kRampLength, -kFoundationDepth}, {0, -kFoundationDepth}};
      const float half = door.Width / 2 + 0.2f;
      wall.Outdoors().NotFar().ExtrudeX(kOldWood, slope, door.At - half, door.At + half);
      Points corners;
      for (const Vec2& point : slope) {
        // The six corners of the same prism as drawn. The outline's first coordinate runs along z,
        // hence the swap.
        for (const float x : {door.At - half, door.At + half}) corners.emplace_back(x, point.y, point.x);
      }
      wall.SolidHull(corners);
    }
  }
}

// Cuts a wall into horizontal layers, each with the spans that remain between its gaps. Openings
// give straight gaps and bites give ragged ones. If merged, neighbouring courses with equal spans
// become one layer, so a plain wall is a single piece.
std::vector<Site::Layer> Site::Lay(float length, float height, const Openings& openings, const std::vector<Bite>& bites,
                                   bool merged) {
  std::vector<Layer> layers;
  for (int course = 0; course < RoundToInt(height / kCourse); ++course) {
    const float middle = (course + 0.5f) * kCourse;
    std::vector<Span> gaps;
    for (const Opening& gap : openings) {
      // A course is cut whole or not at all, by its middle. A window from 0.9 to 2.0 m removes the
      // courses with middles from 1.05 to 1.95, which leaves a hole up to 2.1 m.
      if (middle > gap.Sill && middle < gap.Top) gaps.push_back({gap.At - gap.Width / 2, gap.At + gap.Width / 2});
    }
    for (const Bite& bite : bites) {
      // The bite is an ellipse, and this finds its half-width at the course's height. With a reach
      // of 0.85 by 0.7 and a middle 0.45 off the centre, inside is 0.59 and the half-width 0.65.
      const float inside = 1 - Squared((middle - bite.Centre.y) / bite.Reach.y);
      if (inside <= 0) continue;
      const float half = bite.Reach.x * std::sqrt(inside);
      // Moves both edges the same way, so the gap keeps its width while its sides look broken.
      const float ragged = 0.22f * Wobble(course * 7 + RoundToInt(bite.Centre.x * 9));
      gaps.push_back({bite.Centre.x - half + ragged, bite.Centre.x + half + ragged});
    }
    // A closing gap at the wall's end, so that the loop below also emits the last span. It runs
    // far past the end, so that gaps sorted after it leave no spans outside the wall.
    gaps.push_back({length / 2, length});
    std::ranges::sort(gaps, {}, &Span::From);

    Layer layer{course * kCourse, (course + 1) * kCourse, {}};
    float from = -length / 2;
    for (const Span& gap : gaps) {
      // Drops slivers of up to 0.15 m. Overlapping gaps give a negative width and are dropped too.
      if (gap.From - from > 0.15f) layer.Spans.push_back({from, gap.From});
      // A gap may end inside an earlier, wider one, so the start must not move back.
      from = std::max(from, gap.To);
    }
    if (merged && !layers.empty() && layers.back().Spans == layer.Spans) {
      layers.back().High = layer.High;
    } else {
      layers.push_back(std::move(layer));
    }
  }
  return layers;
}

// Damage is placed by the wall's own seed. A scarred or holed wall gets a single bite in its upper
// part; a ruined one gets two that eat down from the top.
std::vector<Site::Bite> Site::BitesIn(float length, float height) const {
  const int seed = Seed();
  if (IsIntact()) return {};
  if (!IsRuined())
    return {{{0.32f * length * Wobble(seed), height * (0.72f + 0.15f * Wobble(seed + 1))}, {0.85f, 0.7f}}};
  const float side = Wobble(seed) > 0 ? 1 : -1;
  // The larger bite goes 68% of the way down on one side and the smaller 40% on the other, so what
  // stands is lowest off centre.
  return {{{side * length * 0.3f, height}, {length * 0.42f, height * 0.68f}},
          {{-side * length * 0.12f, height}, {length * 0.24f, height * 0.4f}}};
}

void Site::DrawLayer(const Layer& layer, const Walling& walling, float length) const {
  const float half = ThicknessOf(walling.Kind) / 2;
  const float middle = (layer.Low + layer.High) / 2;
  // Changes with the layer's height, so that logs and bricks vary from row to row.
  const int seed = Seed() + RoundToInt(layer.Low * 10);
  const Colour paint = Worn(walling.Paint);
  for (const Span& span : layer.Spans) {
    const float centre = (span.From + span.To) / 2;
    const float width = span.To - span.From;
    if (walling.Kind == Masonry::kLogs && kit_.IsNear()) {
      // A diamond 0.6 m high in a course of 0.3 m, so that neighbouring logs overlap and leave no
      // chinks.
      const Outline log{{half, middle}, {0, middle + 0.3f}, {-half, middle}, {0, middle - 0.3f}};
      const float stub = kLogEnd + 0.06f * Wobble(seed);
      // Just the ends at a corner are lengthened; those at a door or a bite stay flush. In a 6 m
      // wall, a span from -3 to -0.5 grows to the left alone.
      kit_.ExtrudeX(paint.Shaded(1 + 0.12f * Wobble(seed + 3)), log, span.From - (span.From <= -length / 2 ? stub : 0),
                    span.To + (span.To >= length / 2 ? stub : 0));
      continue;
    }
    kit_.Box(paint, {centre, middle, 0}, {width, layer.High - layer.Low, 2 * half});
    // The seams between boards or castings, or a few odd bricks.
    for (float y = layer.Low + kCourse; kit_.IsNear() && y < layer.High + 0.01f; y += kCourse) {
      // y steps through the top of each course, so a merged layer still shows its rows.
      if (walling.Kind != Masonry::kBrick) {
        Patch(kit_, paint.Shaded(0.8f), {centre, y - 0.02f, half + 0.01f}, {width, 0.035f});
      } else if (width > 0.7f) {
        const float odd = Wobble(seed + RoundToInt(y * 31 + centre * 17));
        // Needs the width check above: with 0.7 m or less there would be almost no room to shift
        // the patch within the span.
        Patch(kit_, paint.Shaded(1 + 0.25f * Wobble(RoundToInt(odd * 99))),
              {centre + odd * (width / 2 - 0.3f), y - 0.15f, half + 0.01f}, {0.5f, 0.18f});
      }
    }
  }
}

void Site::DrawWindow(const Opening& window, const Walling& walling) const {
  // Half the wall's thickness and 0.04 more, so that the frame stands proud on both faces and
  // hides the uncut wall within it.
  const float face = ThicknessOf(walling.Kind) / 2 + 0.04f;
  const Vec2 size{window.Width, window.Top - window.Sill};
  const Kit kit = kit_.At({window.At, (window.Sill + window.Top) / 2, 0});
  const Colour trim = Worn(walling.Trim);
  // Broken panes are black, and below they lose their glazing bars and the lamp.
  const Colour glass = IsIntact() ? kGlass.Shaded(0.62f) : kBlack;
  kit.Box(trim, kZero, {size + 0.24f, 2 * face});
  // Someone is at home, and keeps a lamp burning by night.
  Patch(IsIntact() ? kit.Lamplit() : kit, glass, {0, 0, face + 0.01f}, size - 0.04f);

  const Kit near = kit.Near();
  Patch(near.Glowing(), kIce.Shaded(0.8f), {0, 0, -face - 0.01f}, size - 0.04f);
  for (const float z : {face + 0.02f, -face - 0.02f}) {
    Patch(near.If(IsIntact()), trim, {0, 0, z}, {0.06f, size.y});
    Patch(near.If(IsIntact()), trim, {0, size.y * 0.18f, z}, {size.x, 0.06f});
  }
  // The ornament over the window belongs to the shutters, so both are skipped together.
  if (!walling.Shutters) return;
  // One shutter, mirrored for the other side. It begins 0.13 m beyond the opening, just clear of
  // the frame's 0.12.
  Patch(kit.Mirrored(), trim.Shaded(0.8f), {size.x / 2 + 0.32f, 0, face}, {0.38f, size.y});
  const float head = size.y / 2 + 0.12f;
  near.Face(Worn(kWhite), {{-0.65f, head, face}, {0.65f, head, face}, {0, head + 0.32f, face}}, kForward);
}

void Site::DrawDoorway(const Opening& door, const Walling& walling) const {
  const float depth = ThicknessOf(walling.Kind) + 0.1f;
  const Kit kit = kit_.At({door.At, 0, 0});
  const Colour trim = Worn(walling.Trim);
  kit.Mirrored().Box(trim, {door.Width / 2, door.Top / 2, 0}, {0.16f, door.Top, depth});
  kit.Box(trim, {0, door.Top, 0}, {door.Width + 0.36f, 0.2f, depth + 0.04f});
  // Concrete doorways have no leaf, and damaged buildings have lost theirs.
  if (walling.Kind == Masonry::kConcrete || !IsIntact()) return;

  // The door stands wide open, against the wall. A gate has two leaves.
  const bool gate = door.Width > 2;
  // A gate 3 m wide gets two leaves of 1.5 m; a door 1 m wide gets one of 0.7 m.
  const float leaf = gate ? door.Width / 2 : door.Width - 0.3f;
  // The hinge is at the opening's edge on the outer face and the leaf extends away from the gap,
  // so it does not cover the way in.
  const Kit hinge = (gate ? kit.Mirrored() : kit).At({door.Width / 2, 0, depth / 2 + 0.05f}, Vec3{0, -12, 0});
  hinge.Box(kDarkWood.MixedWith(walling.Trim, 0.25f), {leaf / 2, door.Top / 2, 0}, {leaf, door.Top - 0.2f, 0.06f});
  Patch(hinge.Near().Repeated(2, {0, door.Top * 0.5f, 0}), kPlank, {leaf / 2, door.Top * 0.25f, 0.04f}, {leaf, 0.14f});
}

// Records solids first and draws afterwards, from separate layers. Solids ignore bites, so a hole
// in a scarred wall cannot be walked through. Glazed openings are taken out of the holes, so
// windows are solid too.
void Site::Wall(float length, float height, const Walling& walling, const Openings& openings) const {
  Openings holes = openings;
  std::erase_if(holes, [](const Opening& opening) { return opening.Glazed; });
  // A ruined wall stays solid in its lower 45% alone: 2.5 m gives 1.125 m, which rounds to 4
  // courses or 1.2 m.
  for (const Layer& layer : Lay(length, IsRuined() ? height * kRuinShare : height, holes, {}, true)) {
    for (const Span& span : layer.Spans) {
      Solid({(span.From + span.To) / 2, (layer.Low + layer.High) / 2, 0},
            {span.To - span.From, layer.High - layer.Low, ThicknessOf(walling.Kind)});
    }
  }

  // A whole window's frame covers the wall behind it, which spares many short courses.
  const bool log_by_log = walling.Kind == Masonry::kLogs && kit_.IsNear();
  const std::vector<Bite> bites = kit_.IsFar() && !IsRuined() ? std::vector<Bite>() : BitesIn(length, height);
  // A ruin draws no frames, so its windows have to be cut out as real gaps. Logs seen from nearby
  // stay unmerged, because DrawLayer makes one log per layer.
  for (const Layer& layer : Lay(length, height, IsRuined() ? openings : holes, bites, !log_by_log)) {
    DrawLayer(layer, walling, length);
  }
  if (IsRuined() || kit_.IsFar()) return;
  // An opening that is neither glazed nor down to the floor is left as a bare gap.
  for (const Opening& opening : openings) {
    if (opening.Glazed) DrawWindow(opening, walling);
    if (opening.Sill == 0) DrawDoorway(opening, walling);
  }
}

void Site::Walls(const Room& room) const {
  Site walls = *this;
  if (kit_.IsFar()) {
    const float height = IsRuined() ? room.Height * kRuinShare : room.Height;
    kit_.Box(Worn(room.Walls.Paint), {0, height / 2, 0}, {room.Size.x, height, room.Size.y});
    // One box has replaced the drawn walls, but the facades below must still run to record their
    // solids, so they get a kit that is switched off.
    walls.kit_ = kit_.If(false);
  }
  const float thickness = ThicknessOf(room.Walls.Kind);
  for (const Facade& facade : FacadesOf(room)) {
    const Site wall = walls.At(kZero, facade.Heading).At({0, 0, facade.Depth});
    // Logs cross at the corners. Other walls butt: the front and the back against the ends of the sides.
    const float lap = room.Walls.Kind == Masonry::kLogs ? 0 : facade.Gaps == &room.Sides ? thickness : -thickness;
    // In a brick room of 8 by 6 m the front becomes 7.68 m and the sides 6.32 m, so the front ends
    // at the sides' inner faces and nothing overlaps.
    wall.Wall(facade.Length + lap, room.Height, room.Walls, *facade.Gaps);
    if (room.Walls.Kind == Masonry::kPlanks && !IsRuined()) {
      // Each facade draws the post at one end only, and the four together cover each corner once.
      wall.kit_.Box(Worn(room.Walls.Trim), {facade.Length / 2, room.Height / 2, 0}, {0.26f, room.Height, 0.26f});
    }
  }
}

// One slope, with side being 1 or -1. Far off, or when intact and not near, it is a single sheet;
// otherwise it is split into boards about 1.1 m wide, as damage needs single boards to break.
void Site::DrawSlope(const Room& room, const Roofing& roofing, float side) const {
  const float length = room.Size.y + 2 * roofing.Overhang;
  const float pitch = roofing.Rise / (room.Size.x / 2);
  const int boards = kit_.IsFar() || (IsIntact() && !kit_.IsNear()) ? 1 : RoundToInt(length / 1.1f);
  // The sign swaps the broken places between the scarred and the holed state. With 6 boards, a
  // scarred roof breaks at board 4 on one slope and 2 on the other, and a holed roof the reverse.
  const int hit = boards / 2 + (wear_ == Wear::kScarred ? 1 : -1) * static_cast<int>(side);
  for (int board = 0; board < boards; ++board) {
    const int seed = Seed() + board * 5 + static_cast<int>(side);
    float from = 0;
    float to = room.Size.x / 2 + roofing.Overhang + (boards > 1 ? 0.05f * Wobble(seed) : 0);
    // Distances run down from the ridge. The hit board keeps its upper quarter, while the one
    // before it loses its upper 60%, so the hole has a stepped edge.
    if (!IsIntact() && boards > 1 && board == hit) to *= 0.25f;
    if (!IsIntact() && boards > 1 && board == hit - 1) from = to * 0.6f;
    const auto at = [&](float x, float lift) {
      return Vec2{side * x, room.Height + roofing.Rise + kPlate - pitch * x + lift};
    };
    // The cast matters: in whole numbers board / boards would be 0 for each board.
    const float z = length * (static_cast<float>(board) / boards - 0.5f);
    Outdoors().ExtrudeZ(Worn(roofing.Paint).Shaded(1 + 0.08f * Wobble(seed + 1)),
                        {at(from, 0), at(to, 0), at(to, roofing.Thickness), at(from, roofing.Thickness)}, z,
                        z + length / boards);
  }
}

// A ruin's have fallen in.
void Site::DrawRafters(const Room& room, const Roofing& roofing) const {
  const int count = RoundToInt(room.Size.y / 1.3f);
  const Vec2 half = room.Size / 2.0f;
  for (int i = 0; i < count; ++i) {
    // Evenly spaced with half a gap at the ends: 6 m gives 5 rafters, from z = -2.4 to 2.4.
    const float z = room.Size.y * (i + 0.5f) / count - half.y;
    if (IsRuined()) {
      // Fallen beams alternate between the sides, each leaning from outside one wall across the
      // middle to near the floor.
      const float side = i % 2 == 0 ? 1 : -1;
      kit_.NotFar().Beam(kCharred, {side * (half.x + 0.5f), room.Height * (0.7f + 0.2f * Wobble(i)), z},
                         {-side * half.x * 0.3f, 0.1f, z + Wobble(i + 9)}, {0.18f, 0.18f});
    } else {
      kit_.NotFar().Mirrored().Beam(kDarkWood, {half.x, room.Height + 0.1f, z},
                                    {0, room.Height + roofing.Rise + 0.1f, z}, {0.12f, 0.14f});
    }
  }
  if (!IsRuined()) return;
  Outdoors()
      .At({-half.x * 0.45f, room.Height * 0.3f, -half.y * 0.4f}, Vec3{8, 10, -28})
      .Box(Worn(roofing.Paint), kZero, {half.x * 1.1f, roofing.Thickness, half.y * 0.9f});
}

// Damage shows the rafters, and a ruin has nothing else: no slopes, no solid and no shelter.
// Otherwise the solid and the shelter are recorded before the far version returns, so that both
// exist at any distance.
void Site::GableRoof(const Room& room, const Roofing& roofing) const {
  if (!IsIntact()) DrawRafters(room, roofing);
  if (IsRuined()) return;
  const Vec2 half = room.Size / 2.0f;
  const float plate = room.Height + kPlate;
  const float ridge = plate + roofing.Rise;
  // Wall tops and the ridge line, six points in all. The overhang is left out of the solid.
  Points prism = Rectangle(half, room.Height);
  for (const float z : {-half.y, half.y}) prism.emplace_back(0, ridge + roofing.Thickness, z);
  SolidHull(prism);
  Shelter(room, roofing);
  if (kit_.IsFar()) return DrawFarGableRoof(room, roofing);

  DrawSlope(room, roofing, 1);
  DrawSlope(room, roofing, -1);
  const Colour gable = GableColour(room);
  const Kit ends = kit_.Mirrored(kForward);
  ends.ExtrudeZ(Worn(gable),
                {{-half.x, plate}, {-half.x, room.Height}, {half.x, room.Height}, {half.x, plate}, {0, ridge}},
                half.y - 0.08f, half.y + 0.1f);
  kit_.NotFar().Mirrored().Box(kDarkWood, {half.x - 0.04f, room.Height + kPlate / 2, 0},
                               {0.12f, kPlate, room.Size.y - 0.2f});
  const Vec3 loft{0, room.Height + roofing.Rise * 0.38f, half.y + 0.11f};
  Patch(ends.NotFar(), Worn(room.Walls.Trim), loft, {0.66f, 0.6f});
  // In front of the trim and smaller by 0.1 m on each side, which leaves a frame.
  Patch(ends.NotFar(), kBlack, loft + kForward * 0.01f, {0.46f, 0.4f});

  const float eave = half.x + roofing.Overhang;
  const float verge = half.y + roofing.Overhang;
  // The boards carry the roof's pitch on past the wall: a rise of 2 over a half-width of 4 drops
  // 2.25 at an eave 4.5 m out.
  ends.NotFar().Mirrored().Beam(Worn(room.Walls.Trim), {0, ridge, verge},
                                {eave, ridge - roofing.Rise * eave / half.x, verge}, {0.07f, 0.26f});
}

// Far off, each slope is one sheet, seen from above and from below, and each gable one flat end.
void Site::DrawFarGableRoof(const Room& room, const Roofing& roofing) const {
  const Vec2 half = room.Size / 2.0f;
  const float plate = room.Height + kPlate;
  // Includes the roof's thickness, since the single sheet stands for the upper surface.
  const float ridge = plate + roofing.Rise + roofing.Thickness;
  const float eave = half.x + roofing.Overhang;
  const float eave_height = ridge - roofing.Rise * eave / half.x;
  const float verge = half.y + roofing.Overhang;
  const Colour paint = Worn(roofing.Paint);
  for (const float side : {-1.0f, 1.0f}) {
    const Points sheet{
        {0, ridge, -verge}, {0, ridge, verge}, {side * eave, eave_height, verge}, {side * eave, eave_height, -verge}};
    // At right angles to the slope, which falls by Rise over half.x. The underside takes the
    // opposite direction.
    const Vec3 up = Normalised(Vec3{side * roofing.Rise, half.x, 0});
    // Just the upper side is drawn outdoors, so no snow lies beneath the roof.
    Outdoors().Face(paint, sheet, up);
    kit_.Face(paint.Shaded(0.8f), sheet, -up);
  }
  const Colour gable = GableColour(room);
  for (const float end : {-1.0f, 1.0f}) {
    const float z = end * (half.y + 0.1f);
    kit_.Face(
        Worn(gable),
        {{-half.x, room.Height, z}, {half.x, room.Height, z}, {half.x, plate, z}, {0, ridge, z}, {-half.x, plate, z}},
        kForward * end);
  }
}

void Site::HipRoof(const Room& room, const Roofing& roofing) const {
  if (IsRuined()) {
    DrawRafters(room, roofing);
    return;
  }
  const Vec2 eave = room.Size / 2.0f + roofing.Overhang;
  const float low = room.Height - 0.15f;
  // The ridge is shorter than the eaves by their half-width, so all four slopes have the same
  // pitch: eaves of 4.5 by 5.5 give a ridge reaching 1.06 each way. The room must not be wider in
  // x than it is long in z. The 0.06 keeps the ridge from shrinking to a line.
  const Points ridge = Rectangle({0.06f, eave.y - eave.x + 0.06f}, room.Height + roofing.Rise);
  Outdoors().Loft(Worn(roofing.Paint), {Rectangle(eave, low), Rectangle(eave, low + roofing.Thickness), ridge});
  if (!IsIntact()) {
    // A scorched hole halfway up one slope.
    const float pitch = Degrees(std::atan2(roofing.Rise + 0.15f - roofing.Thickness, eave.x));
    // Midway between eave and ridge in height and distance, then 0.05 out so that the disc is not
    // buried in the slope.
    const Vec3 halfway{0, (low + roofing.Thickness + ridge[0].y) / 2 + 0.05f, eave.x / 2 + 0.05f};
    // Scarred and holed roofs have their hole on opposite slopes.
    kit_.Turned({0, wear_ == Wear::kScarred ? 90 : 270, 0})
        .At(halfway, Vec3{pitch - 90, 0, 0})
        .Disc(kCharred, kZero, eave.x * 0.3f, 7);
  }
  // The hull starts from the room's outline, so here too the overhang is not solid.
  Points solid = Rectangle(room.Size / 2.0f, room.Height);
  solid.insert(solid.end(), ridge.begin(), ridge.end());
  SolidHull(solid);
  Shelter(room, roofing);
}

void Site::Debris(const Room& room) const {
  const bool timber = room.Walls.Kind == Masonry::kLogs || room.Walls.Kind == Masonry::kPlanks;
  const int count = IsIntact() ? 0 : IsRuined() ? 16 : 6;
  for (int i = 0; i < count; ++i) {
    const int seed = Seed() + i * 13;
    const Vec3 way = Rotate(FromHeading(180 * Wobble(seed)), kForward);
    // Projects the direction onto the room's edge. For a room of 8 by 6 m, (0.6, 0, 0.8) is
    // divided by 0.8 and scaled to (3, 0, 3), a point on the front wall; the piece then lands a
    // little farther out.
    const Vec3 edge = way / std::max(std::abs(way.x), std::abs(way.z)) * Vec3{room.Size.x / 2, 0, room.Size.y / 2};
    const Kit piece = kit_.NotFar().At(edge + way * (0.9f + 0.5f * Wobble(seed + 1)) + kUp * 0.1f,
                                       Vec3{14 * Wobble(seed + 2), 180 * Wobble(seed + 3), 20 * Wobble(seed + 4)});
    const Vec3 size = timber ? Vec3{0.24f, 0.2f, 1.7f} : Vec3{0.6f, 0.4f, 0.8f};
    // Each third piece is charred: 2 of 6, or 6 of 16 for a ruin. Debris is drawn but adds no
    // solids.
    piece.Box(i % 3 == 0 ? kCharred : Worn(room.Walls.Paint), kZero, size * (1 + 0.35f * Wobble(seed + 5)));
  }
}

}  // namespace motti
