// Makes a building of a design destructible: gives it hit points, the templates of its damaged states, and its fire.
#pragma once

#include <array>
#include <string>

#include "content/buildings/design.h"
#include "platform/core/core.h"

namespace motti {

class DestructionControl;

// How a building takes fire. What is left of a timber one is a heap of its size.
enum class Fabric { kTimber, kLargeTimber, kMasonry };

class Destructible {
 public:
  template <const Design& kDesign>
  static Destructible Of(std::string_view name, Fabric fabric) {
    return {kDesign,
            name,
            fabric,
            {Damaged<kDesign, Wear::kScarred>, Damaged<kDesign, Wear::kHoled>, Damaged<kDesign, Wear::kRuined>}};
  }

  // Raises the intact building on `root`.
  DestructionControl& Raise(Object& root) const;

 private:
  using Build = void (*)(Object&);

  Destructible(const Design& design, std::string_view name, Fabric fabric, std::array<Build, 3> states);

  static void RaiseDamaged(Object& root, const Design& design, Wear wear);
  template <const Design& kDesign, Wear kWear>
  static void Damaged(Object& root) {
    RaiseDamaged(root, kDesign, kWear);
  }

  const Design& design_;
  Fabric fabric_;
  std::array<std::string, 3> names_;
  Template scarred_, holed_, ruined_;
};

}  // namespace motti
