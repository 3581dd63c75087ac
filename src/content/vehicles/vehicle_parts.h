// The pieces that the models of the land vehicles are made from.
#pragma once

#include "content/models/palette.h"
#include "content/vehicles/vehicle_looks.h"
#include "platform/render/kit.h"

namespace motti::models {

// For a tinted kit: the vehicle's paint, and two darker shades of it.
inline constexpr Colour kPaint{1, 1, 1};
inline constexpr Colour kPaintShade = kPaint.Shaded(0.8f);
inline constexpr Colour kPaintDark = kPaint.Shaded(0.55f);

// Both bands with their rollers. The wheels are models of their own.
void TrackBands(const Kit& kit, const Tracks& tracks);
// Mudguards over both tracks, bent down at either end.
void TrackGuards(const Kit& kit, const Tracks& tracks, float height);
// Sloped plates between two symmetric plans, each given as its right half of (x, z) from front to rear.
void Plates(const Kit& kit, const Outline& foot, float foot_y, const Outline& top, float top_y);
// The same with no roof, so that one can look in.
void OpenPlates(const Kit& kit, const Outline& foot, float foot_y, const Outline& top, float top_y);

// A barrel along +z from the origin.
void GunTube(const Kit& kit, float length, float radius, bool muzzle_brake = false);
void Hatch(const Kit& kit, Vec3 at, float radius);
void Cupola(const Kit& kit, Vec3 at);
// Slats on a deck; `size` is width and length.
void Grille(const Kit& kit, Vec3 at, Vec2 size);
// These three look along +z.
void Headlamp(const Kit& kit, Vec3 at);
void VisionSlit(const Kit& kit, Vec3 at);
void BallMount(const Kit& kit, Vec3 at);
void Aerial(const Kit& kit, Vec3 at);
// A shovel and a crowbar, lying along z.
void Tools(const Kit& kit, Vec3 at);

}  // namespace motti::models
