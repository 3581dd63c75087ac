// How finely the game is drawn, reached by Use<Quality>(). It lasts through scene loads.
#pragma once

#include "platform/core/world.h"

namespace motti {

enum class QualityLevel { kLow = 2, kMedium = 3, kHigh = 4 };

class Quality final : public Service {
 public:
  // The level's stored number.
  int Number() const { return static_cast<int>(Level); }
  void SetNumber(int number) { Level = static_cast<QualityLevel>(std::clamp(number, 2, 4)); }

  QualityLevel Level = QualityLevel::kLow;
};

}  // namespace motti
