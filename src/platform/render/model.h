// A model is a function that builds a shape with the kit. It is run once for each level of detail, when that level is
// first drawn.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/catalogue.h"
#include "platform/render/mesh.h"

namespace motti {

class Kit;

enum class Detail : std::uint8_t { kNear, kMiddle, kFar };
inline constexpr int kDetailCount = 3;

// Defined as a constant of the content:  const Model kCrate("Crate", [](Kit& kit) { kit.Box(...); });
class Model final : public Catalogued<Model> {
 public:
  Model(std::string_view name, std::function<void(Kit&)> build);
  ~Model();

  // Stays at one address for good. It may be empty: small things vanish in the distance.
  const Mesh& MeshAt(Detail detail) const;
  // Of the near mesh.
  const Bounds& GetBounds() const;

  void Build(Kit& kit) const { build_(kit); }

 private:
  std::function<void(Kit&)> build_;
  mutable std::array<std::optional<Mesh>, kDetailCount> meshes_;
  mutable std::optional<Bounds> bounds_;
};

}  // namespace motti
