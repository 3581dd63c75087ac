// The kit that models are built with, at true size in metres: +z is the front, +y up, +x the model's own right.
// Shapes come out facing outwards whichever way round their points are given. A kit is a cheap value, and its
// modifiers return a changed copy, so they chain and nest:
//
//   kit.Box(kArmour, {0, 1, 0}, {2, 1, 5}, {.Top = {0.8f, 0.7f}, .Bevel = 0.05f});
//   kit.Mirrored().Repeated(5, {0, 0, 0.9f}).NotFar().Wheel(kRubber, {1.2f, 0.4f, -1.8f}, 0.4f, 0.2f);
//   const Kit turret = kit.At({0, 1.5f, 0.4f});
//   turret.Rod(kSteel, {0, 0.3f, 0.8f}, {0, 0.3f, 3}, 0.07f, 0.05f);
#pragma once

#include <glm/mat3x3.hpp>
#include <optional>
#include <vector>

#include "platform/render/model.h"

namespace motti {

using Outline = std::vector<Vec2>;  // closed; may be concave
using Points = std::vector<Vec3>;

struct BoxShape {
  Vec2 Top{1, 1};    // the top's width and length, as shares of the bottom's
  Vec2 Shift{0, 0};  // of the top, in x and z
  float Bevel = 0;   // cuts the upright and top edges, at near detail
};

// One cut through a rounded body such as a fuselage, a boat or a leg.
struct Section {
  float At = 0;      // along the body
  Vec2 Size{0, 0};   // full width, and full height (Hull) or depth (Column)
  float Centre = 0;  // y of a Hull's middle, z of a Column's
  float Square = 0;  // 0 is an ellipse, 1 a rectangle
};

class Kit {
 public:
  Kit(Mesh& mesh, Detail detail);

  // Placement. Angles are pitch, heading and roll.
  [[nodiscard]] Kit At(Vec3 position, Vec3 angles = kZero) const;
  [[nodiscard]] Kit At(Vec3 position, Quat rotation) const;
  [[nodiscard]] Kit Turned(Vec3 angles) const { return At(kZero, angles); }
  [[nodiscard]] Kit Scaled(Vec3 scale) const;
  [[nodiscard]] Kit Scaled(float scale) const { return Scaled(Vec3(scale)); }

  // Copies: whatever is built with the result appears several times.
  [[nodiscard]] Kit Mirrored(Vec3 axis = kRight) const;  // kRight, kUp or kForward
  [[nodiscard]] Kit Repeated(int count, Vec3 step) const;
  [[nodiscard]] Kit Around(int count, Vec3 axis = kUp) const;

  // Levels of detail: the result builds nothing at the other levels.
  [[nodiscard]] Kit Near() const { return If(IsNear()); }
  [[nodiscard]] Kit NotFar() const { return If(!IsFar()); }
  [[nodiscard]] Kit Far() const { return If(IsFar()); }
  [[nodiscard]] Kit If(bool wanted) const;
  bool IsNear() const { return detail_ == Detail::kNear; }
  bool IsFar() const { return detail_ == Detail::kFar; }
  template <class T>
  T ByDetail(T near, T middle, T far) const {
    return IsNear() ? near : IsFar() ? far : middle;
  }
  // Builds at this level or a coarser one, for a detailed model that is a small part of another.
  [[nodiscard]] Kit AtMost(Detail detail) const;

  // Surface.
  [[nodiscard]] Kit Glowing() const;
  [[nodiscard]] Kit Tinted() const;
  [[nodiscard]] Kit Lamplit() const;
  [[nodiscard]] Kit Grain(float share) const;                       // how much facets differ in shade; 0.03 unless set
  [[nodiscard]] Kit Capped(Colour top, float steepest = 50) const;  // facets that face up take this colour: snow
  [[nodiscard]] Kit Open() const;                                   // leaves out end faces that nobody sees

  // Solids. `sides` is the count at near detail, and falls by itself with distance.
  void Box(Colour colour, Vec3 centre, Vec3 size, const BoxShape& shape = {}) const;
  // A bar of width x height between two points, tapering to `end_size` if that is given.
  void Beam(Colour colour, Vec3 from, Vec3 to, Vec2 size, const std::optional<Vec2>& end_size = {}) const;
  // A cylinder, or a cone if `end_radius` is given.
  void Rod(Colour colour, Vec3 from, Vec3 to, float radius, std::optional<float> end_radius = {}, int sides = 8) const;
  // A bent rod: a rail, a handle, an exhaust.
  void Pipe(Colour colour, const Points& path, float radius, int sides = 5) const;
  // A disc on an axle along x.
  void Wheel(Colour colour, Vec3 centre, float radius, float width, int sides = 12) const;
  void Ball(Colour colour, Vec3 centre, Vec3 radii, int sides = 8) const;
  void Ball(Colour colour, Vec3 centre, float radius, int sides = 8) const;
  // A profile of (radius, y) turned about y, or of (radius, z) turned about z.
  void Lathe(Colour colour, const Outline& profile, int sides = 10) const;
  void LatheZ(Colour colour, const Outline& profile, int sides = 10) const;
  // A side view of (z, y), a plan of (x, z) or a front view of (x, y), drawn out along the remaining axis.
  void ExtrudeX(Colour colour, const Outline& side, float from_x, float to_x, float bevel = 0) const;
  void ExtrudeY(Colour colour, const Outline& plan, float from_y, float to_y, float bevel = 0) const;
  void ExtrudeZ(Colour colour, const Outline& front, float from_z, float to_z, float bevel = 0) const;
  // A skin over sections along z, or along y.
  void Hull(Colour colour, const std::vector<Section>& sections, int sides = 8) const;
  void Column(Colour colour, const std::vector<Section>& sections, int sides = 8) const;
  // A skin over rings of equally many points; a ring of one point is a tip.
  void Loft(Colour colour, const std::vector<Points>& rings) const;

  // Flat polygons: one seen from both sides, and one seen only from the side that `outwards` points to.
  void Sheet(Colour colour, const Points& corners) const;
  void Face(Colour colour, const Points& corners, Vec3 outwards) const;
  // A round face that looks along +z.
  void Disc(Colour colour, Vec3 centre, float radius, int sides = 12) const;

  void Add(const Model& model) const;
  // Finished triangles, with their own colours and finish.
  void Add(const Mesh& mesh) const;

  // How many sides a round thing gets at this level.
  int Sides(int near) const;

 private:
  struct Placement {
    glm::mat3 Axes{1};
    Vec3 Origin = kZero;
  };

  Kit Within(const std::vector<Placement>& inner) const;
  void Extrude(Colour colour, const Outline& outline, float from, float to, float bevel,
               Vec3 (*place)(Vec2, float)) const;
  // A flat polygon whose corners run clockwise from outside.
  void Emit(Colour colour, const Points& corners) const;

  Mesh* mesh_;
  Detail detail_;
  std::vector<Placement> placements_{Placement{}};
  Finish finish_ = Finish::kMatt;
  float grain_ = 0.03f;
  std::optional<Colour> cap_;
  float cap_rise_ = 1;
  bool open_ = false;
};

// The same number in -1..1 for the same seed, for ragged shapes. Models never draw on the game's chance.
float Wobble(int seed);

}  // namespace motti
