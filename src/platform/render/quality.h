// How finely the game is drawn, reached by Use<Quality>(). It lasts through scene loads.
#pragma once

#include "platform/core/world.h"

namespace motti {

enum class QualityLevel { kLow = 2, kMedium = 3, kHigh = 4 };

// How much further off than at Low a level still draws a model's finer meshes, and a jointed figure rather than its
// stand-in, while the view has triangles to spare.
constexpr float FinenessOf(QualityLevel level) {
  return level == QualityLevel::kLow ? 1.0f : level == QualityLevel::kMedium ? 1.6f : 2.5f;
}

class Quality final : public Service {
 public:
  // The level's stored number.
  int Number() const { return static_cast<int>(Level); }
  void SetNumber(int number) { Level = static_cast<QualityLevel>(std::clamp(number, 2, 4)); }

  QualityLevel Level = QualityLevel::kLow;
};

}  // namespace motti
