// A camera looks along its object's +z. Every running camera is drawn, lowest order first; one that is wholly covered
// by a later one is skipped, but still sees.
#pragma once

#include <bit>
#include <cstdint>

#include "platform/core/colour.h"
#include "platform/render/staged.h"

namespace motti {

enum class Backdrop {
  kSky,
  kPlain,  // the camera's Background, and no fog
  kNone,   // draws over what the cameras before it have drawn
};

struct SightLine {
  Vec3 From;
  Vec3 Direction;  // of length 1
};

class Camera final : public Staged<Camera> {
 public:
  // The running camera of the highest order that has a backdrop: the one the player looks through. May be empty.
  static Ref<Camera> Front();
  // The same among these cameras.
  static Camera* FrontOf(std::span<Camera* const> cameras);

  // `point` is in shares of the screen, from (0, 0) at the top left to (1, 1); `aspect` is its width over its height.
  SightLine RayThrough(Vec2 point, float aspect) const;
  // Whether a sphere reaches into the view. It assumes the widest screen, so that the game is the same on all.
  bool Sees(Vec3 centre, float radius) const;
  // The same, but only as far as it draws: out to its reach, and with fog no further off than that in any direction.
  bool Draws(Vec3 centre, float radius) const;
  // How far it draws from that eye: its far clip, stretched for a flyer so that the ground below is not lost in fog.
  float ReachAt(Vec3 eye) const;
  bool HasFog() const { return !Orthographic && Behind != Backdrop::kPlain; }
  // The tangent of half the vertical view, by which its edges are measured: worked out again only when the view
  // changes.
  float HalfViewSlope() const;

  int Order = 0;
  float FieldOfView = 60;  // vertical, in degrees
  float NearClip = 0.05f;
  float FarClip = 500;           // the fog closes here
  bool Orthographic = false;     // drawn as a map
  float OrthographicSize = 500;  // half the height of the view, in metres
  Backdrop Behind = Backdrop::kSky;
  Colour Background = Colour::Hex(0x23282e);
  LayerSet Layers = LayerSet::All();
  // Those of Layers that are drawn last and in front of all else, so that what is held never pokes into a wall.
  LayerSet CloseLayers;

 private:
  bool Within(Vec3 centre, float radius, float far) const;
  static float SlopeOf(float field_of_view);

  mutable std::uint32_t slope_view_ = std::bit_cast<std::uint32_t>(FieldOfView);  // what it was worked out for
  mutable float slope_ = SlopeOf(FieldOfView);
};

}  // namespace motti
