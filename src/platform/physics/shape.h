#pragma once

#include <vector>

#include "platform/core/maths.h"

namespace motti {

// The form of a collider, in its object's frame. It follows the object's scale.
struct Shape {
  enum class Form { kSphere, kCapsule, kBox, kHull, kGround };

  static Shape Sphere(float radius, Vec3 centre = kZero) { return {Form::kSphere, centre, kUnturned, radius}; }
  // Upright unless turned by `angles`; `height` includes both caps.
  static Shape Capsule(float radius, float height, Vec3 centre = kZero, Vec3 angles = kZero) {
    return {Form::kCapsule, centre, FromAngles(angles), radius, {0, std::fmax(height / 2 - radius, 0.0f), 0}};
  }
  static Shape Box(Vec3 size, Vec3 centre = kZero, Vec3 angles = kZero) {
    return {Form::kBox, centre, FromAngles(angles), 0, size / 2.0f};
  }
  // The convex hull of the points. Triggers see it as the box around them.
  static Shape Hull(std::vector<Vec3> points);
  // The Terrain of the same object, with the trunks of its trees.
  static Shape Ground() { return {Form::kGround}; }

  Form Kind = Form::kSphere;
  Vec3 Centre = kZero;
  Quat Rotation = kUnturned;
  // Every form but the ground is a box with rounded edges: a sphere's box is a point, and a capsule's a line.
  float Radius = 0;
  Vec3 HalfSize = kZero;
  std::vector<Vec3> Points;  // of a hull, from its centre
};

}  // namespace motti
