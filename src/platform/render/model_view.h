// Draws a model at its object's pose, at the level of detail that its apparent size calls for. Disabling it hides the
// model alone.
#pragma once

#include <span>

#include "platform/core/colour.h"
#include "platform/parts.h"
#include "platform/render/staged.h"

namespace motti {

class ModelView final : public Staged<ModelView> {
 public:
  // A radius as a share of half the screen's height, at or below which a model is too small to be drawn.
  static constexpr float kLeastShown = 0.0016f;

  explicit ModelView(const Model* look = nullptr) : Look(look) {}
  explicit ModelView(const Model& look) : Look(&look) {}

  // Whether it is running and within the view of a running camera that draws its layer, whatever stands in between.
  bool IsSeen() const;
  // The same for a stand-in, but false where it is so far off that none of its rig is drawn at any quality.
  bool IsRigSeen() const;
  // Whether a running camera draws this very model at the quality in use: within the view and reach of a camera that
  // draws its layer, not too small to show there, and for a part of a rig not so far off that the stand-in is drawn in
  // its place (a stand-in counts as drawn up close too). Only cameras and models decide it, never what the renderer
  // did.
  bool IsDrawn() const;
  // Makes this the one far mesh of a jointed rig: nearer than `distance` the other views now in or below `rig` are
  // drawn, and beyond it only this one. The distance holds for a 60 degree view, and grows with zoom and quality.
  void StandInFor(const Object& rig, float distance);

  const Model* Look = nullptr;
  Colour Tint;  // multiplies its tinted facets, or all if it has none; an alpha below 1 makes it see-through
  bool CastsShadow = true;
  bool Unlit = false;       // keeps its own colours whatever the light and fog: markers and map icons
  Ref<ModelView> StandIn;   // what is drawn in its place from afar
  float StandInBeyond = 0;  // above 0 on a stand-in

 private:
  bool IsSeenBy(std::span<Camera* const> cameras) const;
  // Measures its model then, so that whatever is on at the scene's start is built within the loading rather than on
  // the first check of whether it is seen.
  void SwitchedOn() override;
};

}  // namespace motti
