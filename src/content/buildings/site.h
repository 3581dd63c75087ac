// What structures are designed with. One description draws a structure and collects its solid shapes, in any season
// and any state of damage: walls are laid in courses that shell holes bite into, and roofs lose their boards.
#pragma once

#include <vector>

#include "platform/physics/shape.h"
#include "platform/render/kit.h"

namespace motti {

// The two light states differ in where they were hit.
enum class Wear { kIntact, kScarred, kHoled, kRuined };
enum class Masonry { kLogs, kPlanks, kBrick, kConcrete };

// Heights are best given in whole courses of 0.3 m.
struct Opening {
  float At;  // from the middle of the wall
  float Width;
  float Sill;
  float Top;
  bool Glazed = false;  // otherwise men and bullets pass
};
constexpr Opening Window(float at, float sill = 0.9f, float top = 1.8f) { return {at, 0.8f, sill, top, true}; }
constexpr Opening Door(float at, float width = 1.4f, float top = 2.4f) { return {at, width, 0, top}; }
using Openings = std::vector<Opening>;

struct Walling {
  Masonry Kind;
  Colour Paint;
  Colour Trim;  // of windows and doors
  bool Shutters = false;
};

// Four walls about the site's origin. The front one faces +z.
struct Room {
  Vec2 Size;  // along x and z
  float Height;
  Walling Walls;
  Openings Front{};
  Openings Back{};
  Openings Sides{};
};

struct Roofing {
  Colour Paint;
  float Rise;
  float Overhang = 0.55f;
  float Thickness = 0.14f;
};

class Site {
 public:
  // `solids` and `shelters` may be null, when only the look is wanted. Shelters are the boxes under roofs.
  Site(Kit kit, Wear wear, bool winter, std::vector<Shape>* solids, std::vector<Shape>* shelters = nullptr);

  [[nodiscard]] Site At(Vec3 position, float heading = 0) const;

  bool IsWinter() const { return winter_; }
  bool IsIntact() const { return wear_ == Wear::kIntact; }
  bool IsRuined() const { return wear_ == Wear::kRuined; }
  // The colour under the soot of this state.
  Colour Worn(Colour paint) const;

  const Kit& Bare() const { return kit_; }
  // Snow lies on what is built with these. A ruin has nothing aloft.
  Kit Outdoors() const;
  Kit Aloft() const { return Outdoors().If(!IsRuined()); }

  // Solid, but not drawn.
  void Solid(Vec3 centre, Vec3 size) const;
  void SolidHull(const Points& points) const;
  // Keeps the weather out of a roofed room and most of its loft.
  void Shelter(const Room& room, const Roofing& roofing) const;

  // The foundation goes deep enough for a slope, and has a ramp at each door.
  void Foundation(const Room& room, Colour floor) const;
  void Walls(const Room& room) const;
  // Along x, with its outside towards +z.
  void Wall(float length, float height, const Walling& walling, const Openings& openings = {}) const;
  // Its ridge runs along z.
  void GableRoof(const Room& room, const Roofing& roofing) const;
  // Four slopes that meet in a ridge along z, or over a square room in a point.
  void HipRoof(const Room& room, const Roofing& roofing) const;
  // What has fallen off a damaged room.
  void Debris(const Room& room) const;

 private:
  struct Span {
    float From, To;
    friend bool operator==(Span, Span) = default;
  };
  struct Layer {
    float Low, High;
    std::vector<Span> Spans;
  };
  struct Bite {
    Vec2 Centre, Reach;
  };

  static std::vector<Layer> Lay(float length, float height, const Openings& openings, const std::vector<Bite>& bites,
                                bool merged);
  std::vector<Bite> BitesIn(float length, float height) const;
  void DrawLayer(const Layer& layer, const Walling& walling, float length) const;
  void DrawWindow(const Opening& window, const Walling& walling) const;
  void DrawDoorway(const Opening& door, const Walling& walling) const;
  void DrawSlope(const Room& room, const Roofing& roofing, float side) const;
  void DrawFarGableRoof(const Room& room, const Roofing& roofing) const;
  void DrawRafters(const Room& room, const Roofing& roofing) const;
  int Seed() const;

  Kit kit_;
  Wear wear_;
  bool winter_;
  std::vector<Shape>* solids_;
  std::vector<Shape>* shelters_;
  Pose pose_;  // within the structure
};

}  // namespace motti
