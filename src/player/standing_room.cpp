#include "player/standing_room.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "common/tags.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

constexpr float kHeadroom = 1.9f;    // above the feet: a standing man's eyes and the top of his head
constexpr float kShoulders = 0.45f;  // how near a wall or a bough may come to the middle of his head
constexpr float kLookFrom = 40;      // above his feet, higher than any roof
constexpr float kRingStep = 1.5f;
constexpr int kRings = 24;

// A crown is taken as wide as the tree's model, from the ground to its top.
bool IsUnderABough(const Terrain& terrain, Vec3 feet) {
  for (const int index : terrain.TreesNear(feet, 12)) {
    const Tree& tree = terrain.Trees()[index];
    const TreeKind* kind = terrain.TreeKinds()[tree.Kind];
    if (tree.HeightScale <= 0 || !kind || !kind->Look) continue;
    const Bounds& bounds = kind->Look->GetBounds();
    const float reach = std::max({-bounds.Low.x, bounds.High.x, -bounds.Low.z, bounds.High.z}) * tree.WidthScale;
    const Vec3 foot = terrain.FootOf(tree);
    const float level = Length(Level(feet - foot));
    if (level < reach + kShoulders && feet.y < foot.y + bounds.High.y * tree.HeightScale) return true;
  }
  return false;
}

// Men and beasts walk off by themselves, as his own horse does when it comes to his side.
bool IsAlive(const Object& object) {
  using namespace tags;
  return std::ranges::any_of(
      std::array{kSoldierS, kSoldierN, kCavalryS, kCavalryN, kHorse, kReindeer, kSlave, kOverseer},
      [&](Tag tag) { return object.HasTag(tag); });
}

// Looked at from above, anything but the ground that stands higher than his feet is over or around his head.
bool IsUnderCover(Vec3 feet, const Object* ignoring) {
  for (const Vec2& side : {Vec2(0, 0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    const Vec3 from = feet + Vec3(side.x * kShoulders, kLookFrom, side.y * kShoulders);
    const std::optional<RayHit> hit = CastRay(from, kDown, kLookFrom + kHeadroom, LayerSet::All(), ignoring);
    if (hit && !hit->Ground && hit->Point.y > feet.y + 0.3f && !IsAlive(hit->Other->Root())) return true;
  }
  return false;
}

}  // namespace

bool HasStandingRoom(Vec3 feet, const Object* ignoring) {
  const Ref<Terrain> terrain = TerrainAt(feet);
  return !(terrain && IsUnderABough(*terrain, feet)) && !IsUnderCover(feet, ignoring);
}

Vec3 NearestStandingRoom(Vec3 feet, const Object* ignoring) {
  if (HasStandingRoom(feet, ignoring)) return feet;
  // Water lies at height 0: a man put down on dry land stays on it.
  for (int ring = 1; ring <= kRings; ++ring) {
    const float radius = ring * kRingStep;
    const int points = 6 + 2 * ring;
    for (int point = 0; point < points; ++point) {
      const float angle = 2 * std::numbers::pi_v<float> * point / points;
      const Vec3 place = OnGround(feet + Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
      if ((place.y >= 0 || feet.y < 0) && HasStandingRoom(place, ignoring)) return place;
    }
  }
  return feet;
}

}  // namespace motti
