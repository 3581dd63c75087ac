// The rigid pieces that figures are put together from.
#pragma once

#include "platform/core/object.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"

namespace motti {

// A child that shows a model, and is named after it.
inline Object& AddPiece(Object& parent, const Model& look, Vec3 position = kZero, Vec3 angles = kZero) {
  Object& piece = parent.AddChild(look.Name(), position, angles);
  piece.Add<ModelView>(look);
  return piece;
}

inline void Place(Object& piece, Vec3 position, Quat rotation) {
  piece.SetLocalPosition(position);
  piece.SetLocalRotation(rotation);
}

}  // namespace motti
