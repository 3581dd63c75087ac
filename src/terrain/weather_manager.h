// The battle's weather. Every ten seconds temperature, wind, clouds and snow drift a little, their effects are switched
// to match, and the player grows colder or warmer.
#pragma once

#include <array>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class WeatherManager final : public Singleton<WeatherManager> {
 public:
  // One effect in three strengths.
  struct Grades {
    Ref<Object> Light;
    Ref<Object> Medium;
    Ref<Object> Heavy;
  };

  void WeatherUpdate();
  void BlizzardOn();
  void BlizzardOff();

  // How a man's warmth, 0..1, changes in ten seconds at that temperature and in this wind. The Finns bear it better.
  float WarmthChange(Side side, float temperature) const {
    return temperature * BySide(side, 0.0006f, 0.001f) * Clamp(Wind * BySide(side, 0.2f, 0.25f), 0.5f, 2);
  }

  float Temperature = 0;  // degrees Celsius
  float TemperaturePlayer = 0;
  float CloudFactor = 0;  // 0..1
  float SnowFactor = 0;   // 0..1
  float Wind = 0;         // m/s
  float WindPlayer = 0;
  float WindDirection = 0;  // the heading that it blows towards
  bool Blizzard = false;
  float BlizzardChanceFactor = 0.05f;  // at each update, in a strong wind

  // Seconds.
  float TimeSinceLastCloudChange = 30;
  float TimeSinceLastBlizzard = 300;
  float TimeSinceBlizzardStarted = 0;

  Grades Snowfall;
  Grades SnowDriftWhite;  // by day
  Grades SnowDriftBlue;   // by night
  Ref<Object> SnowBlizzard;
  Ref<Object> SnowBlizzardDrift;
  Ref<Object> CloudsLight;
  Ref<Object> CloudsHeavy;
  Ref<Object> CloudsHeavyGrey;

  // The tints of warmth, from warm to frozen.
  Colour WarmOrangeColor;
  Colour ColdTempColorWhite1;
  std::array<Colour, 9> ColdTempColors;  // for the steps 2 to 10
  Colour ColdTempColor(int step) const { return ColdTempColors.at(step - 2); }

 private:
  void Started() override;
  Loop MainTimer();
  void DriftWeather();
  void ChillPlayer();
  void ShowWarmth();
  void SwitchSnowfall();
  void SwitchDrift();
  void SwitchClouds();
};

}  // namespace motti
