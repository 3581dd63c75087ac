// The pieces that the artillery's models share. Lengths are in metres, and a gun points along +z.
#pragma once

#include "platform/render/kit.h"

namespace motti::gun_parts {

// A pair, about its axle.
void SpokedWheels(const Kit& kit, Colour wood, float half_track, float radius);
void DiscWheels(const Kit& kit, Colour paint, float half_track, float radius, float width);
void Axle(const Kit& kit, float half_track, float height);

// Trails run back from that height to a spade in the ground. `end` is how far out and back each leg reaches.
void BoxTrail(const Kit& kit, Colour paint, float height, float length, float width);
void SplitTrail(const Kit& kit, Colour paint, float height, Vec2 end, float thickness);
// A cross of beams with a jack under each end.
void Outriggers(const Kit& kit, Colour paint, float reach);
// The two plates that carry the trunnions, with the layer's wheel.
void Cheeks(const Kit& kit, Colour paint, float bottom, float trunnion, float half_gap);
// `edge` is its right side from the bottom up. The barrel's slot is open from `sill` to the top.
void Shield(const Kit& kit, Colour paint, const Outline& edge, float half_slot, float sill);
void HandWheel(const Kit& kit, float radius);
void Seat(const Kit& kit);

void Tube(const Kit& kit, Colour paint, float length, float radius, float muzzle_radius);
void Breech(const Kit& kit, float z, float size);
void RingSight(const Kit& kit, Vec3 centre);

}  // namespace motti::gun_parts
