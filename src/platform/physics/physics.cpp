/*
 * Answers questions about rays and ground through the Simulation service, and hands back objects
 * and terrains in place of collider states. The height questions build on TerrainAt, so where it
 * finds no ground, OnGround and AboveGround return the point unchanged. The layer rules are kept
 * in the Simulation's own table, which CastRay reads afresh on each call.
 */
#include "platform/physics/physics.h"

#include <bit>

#include "platform/physics/internal/simulation.h"

namespace motti {
namespace {

// All 32 bits set means that the caller has no wish of its own, so naming every layer one by one
// also gets SeenByRays.
bool SeesAll(LayerSet layers) { return std::bit_cast<std::uint32_t>(layers) == ~0u; }

}  // namespace

std::optional<RayHit> CastRay(Vec3 from, Vec3 direction, float length, LayerSet layers, const Object* ignoring) {
  Simulation& simulation = Use<Simulation>();
  const Ray ray{from, Normalised(direction), length};
  // A direction that normalises to zero points nowhere, and counts as a miss.
  if (ray.Direction == kZero) return std::nullopt;
  const auto found = simulation.Cast(ray, SeesAll(layers) ? simulation.Layers.SeenByRays : layers, ignoring);
  if (!found) return std::nullopt;
  const auto [distance, normal] = found->Where;
  return RayHit{found->What->Self(), found->What->Ground, from + ray.Direction * distance, normal, distance};
}

Ref<Terrain> TerrainAt(Vec3 point) {
  const ColliderState* ground = Use<Simulation>().GroundAt(point);
  return ground ? ground->Ground : nullptr;
}

std::optional<float> GroundHeight(Vec3 point) {
  const Ref<Terrain> terrain = TerrainAt(point);
  return terrain ? std::optional(terrain->SurfaceAt(point.x, point.z).Height) : std::nullopt;
}

Vec3 OnGround(Vec3 point) { return AtHeight(point, GroundHeight(point).value_or(point.y)); }

Vec3 AboveGround(Vec3 point, float clearance) {
  const std::optional<float> ground = GroundHeight(point);
  return ground ? AtHeight(point, std::max(point.y, *ground + clearance)) : point;
}

void SetLayersMeet(Layer layer, LayerSet others, bool meet) {
  for (int number = 0; number < 32; ++number) {
    const auto other = static_cast<Layer>(number);
    if (others.Has(other)) Use<Simulation>().Layers.Set(layer, other, meet);
  }
}

// Starts from all layers each time, so calls do not add up: hiding one layer and then another
// leaves only the second hidden.
void HideFromRays(LayerSet layers) { Use<Simulation>().Layers.SeenByRays = LayerSet::All().Without(layers); }

std::uint64_t StateHash() {
  std::uint64_t hash = World::Current().Chance().State();
  for (const Ref<Body>& body : FindAll<Body>()) {
    const Vec3 position = body->Position();
    const Quat rotation = body->Self().Rotation();
    const Vec3 velocity = body->Velocity();
    for (float part : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w, velocity.x,
                       velocity.y, velocity.z}) {
      // Each part's bits are mixed into the hash so far, so the order of bodies and parts counts,
      // and 0 and -0 count as different.
      hash = Generator(hash ^ std::bit_cast<std::uint32_t>(part)).Next();
    }
  }
  return hash;
}

}  // namespace motti
