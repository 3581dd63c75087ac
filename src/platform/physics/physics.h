// Questions to the physical world, and which layers meet.
#pragma once

#include <optional>

#include "platform/core/object.h"
#include "platform/parts.h"

namespace motti {

struct RayHit {
  Ref<Object> Other;    // the collider's own object
  Ref<Terrain> Ground;  // set when it is a terrain, or a tree on one
  Vec3 Point = kZero;
  Vec3 Normal = kUp;
  float Distance = 0;
};

// The nearest solid collider along a ray. It skips triggers, swept rounds and any collider that it starts inside, and
// also everything at and below `ignoring`.
std::optional<RayHit> CastRay(Vec3 from, Vec3 direction, float length, LayerSet layers = LayerSet::All(),
                              const Object* ignoring = nullptr);

// The solid terrain under or over a point, and the height of its ground there.
Ref<Terrain> TerrainAt(Vec3 point);
std::optional<float> GroundHeight(Vec3 point);
// The point put on the ground, or left as it is where there is none.
Vec3 OnGround(Vec3 point);
// The point, raised if it is less than `clearance` above the ground.
Vec3 AboveGround(Vec3 point, float clearance = 0);

// At first every layer meets every other. This holds for contacts, sweeps and triggers alike.
void SetLayersMeet(Layer layer, LayerSet others, bool meet);
// Layers that rays pass through unless they ask for them by name, that is, with a set other than LayerSet::All().
void HideFromRays(LayerSet layers);

// A hash over every body's pose and velocity, and the state of the world's chance.
std::uint64_t StateHash();

}  // namespace motti
