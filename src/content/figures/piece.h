// The rigid pieces that figures are put together from.
#pragma once

#include "platform/core/object.h"
#include "platform/render/model.h"
#include "platform/render/model_view.h"

namespace motti {

// A model whose name is put together at run time: one piece, in the colours of one of its wearers.
struct NamedModel {
  template <class Colours>
  static NamedModel Of(const std::string& name, void (*build)(const Kit&, const Colours&), const Colours& colours) {
    return {name, [build, colours](Kit& kit) { build(kit, colours); }};
  }

  std::string Name;
  std::function<void(Kit&)> Build;
  Model Look{Name, Build};
};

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
