// The battle's weather: temperature, wind, clouds and snow, and what the cold does to the player.
#pragma once

#include <array>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class WeatherManager final : public Singleton<WeatherManager> {
 public:
  // How a man's warmth, 0..1, changes in ten seconds at that temperature and in this wind. The Finns bear it better.
  float WarmthChange(Side side, float temperature) const {
    return temperature * BySide(side, 0.0006f, 0.001f) * Clamp(Wind * BySide(side, 0.2f, 0.25f), 0.5f, 2);
  }

  float Temperature = 0;    // degrees Celsius
  float Wind = 0;           // m/s
  float WindDirection = 0;  // the heading that it blows towards

  // The tints of warmth, from warm to frozen.
  Colour WarmOrangeColor;
  Colour ColdTempColorWhite1;
  std::array<Colour, 9> ColdTempColors;  // for the steps 2 to 10
  Colour ColdTempColor(int step) const { return ColdTempColors.at(step - 2); }
};

}  // namespace motti
