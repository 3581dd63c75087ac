// The sandbox page of the start menu. Each press steps one setting of the game record and rewrites its label.
#pragma once

#include <array>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class SandboxMenuControl final : public Component {
 public:
  enum class Force { kSoldiers, kArtillery, kTanks, kVehicles, kAirplanes };
  enum class Feature { kWater, kHills, kTrees };

  static int& CountOf(Side side, Force force);
  static float& LevelOf(Feature feature);
  // What a step of +1 or -1 would make of a setting; where it is the value already, its button is greyed.
  static int ForceStepped(Side side, Force force, int step);
  static float TerrainStepped(Feature feature, int step);
  static int WeatherStepped(int step);

  void ForceUp(Side side, Force force);
  void ForceDown(Side side, Force force);
  void TerrainUp(Feature feature);
  void TerrainDown(Feature feature);
  // The page calls the type of terrain the weather.
  void WeatherUp();
  void WeatherDown();

  Ref<Text>& ForceDisplay(Side side, Force force) {
    return BySide(side, ForcesFIN, ForcesRUS).at(static_cast<int>(force));
  }
  Ref<Text>& TerrainDisplay(Feature feature) { return TerrainDisplays.at(static_cast<int>(feature)); }

  std::array<Ref<Text>, 5> ForcesFIN;
  std::array<Ref<Text>, 5> ForcesRUS;
  std::array<Ref<Text>, 3> TerrainDisplays;
  Ref<Text> WeatherDisplay;

 private:
  void SetForce(Side side, Force force, int count);
  void SetTerrain(Feature feature, float level);
  void SetTerrainType(int type);
};

}  // namespace motti
