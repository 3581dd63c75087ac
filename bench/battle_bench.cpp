// Whole battles on the generated field, without drawing.
#include <benchmark/benchmark.h>

#include "content/scenes/scenes.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

GameManager& OpenSandbox(World& world) {
  LoadScene(0);
  world.Advance();
  GameManager& game = *GameManager::Instance;
  game.GameMode = GameMode::kSandbox;
  game.Mode = Difficulty::kNormal;
  game.ArmyBranchType = ArmyBranch::kInfantry;
  return game;
}

void GenerateTheRichestField(benchmark::State& state) {
  World world({.Scenes = GameScenes()});
  GameManager& game = OpenSandbox(world);
  game.SandboxTerrainType = TerrainType::kGrassland;
  game.SandboxTerrainWater = 0;
  game.SandboxTerrainHills = game.SandboxTerrainTrees = 4;
  for (auto _ : state) {
    LoadScene("SandboxMain");
    world.Advance();
  }
}

// The arguments are each side's soldiers, its guns and tanks, and its vehicles and airplanes.
void FightFor10Minutes(benchmark::State& state) {
  constexpr float kLength = 600;
  World world({.Scenes = GameScenes()});
  GameManager& game = OpenSandbox(world);
  game.SandboxTerrainType = TerrainType::kSnow;
  for (const Side side : kBothSides) {
    game.SandboxSoldiers(side) = game.SandboxTroopDifference(side) = state.range(0);
    game.SandboxArtillery(side) = game.SandboxTanks(side) = state.range(1);
    game.SandboxVehicles(side) = game.SandboxAirplanes(side) = state.range(2);
  }
  LoadScene("SandboxMain");
  world.Advance();
  for (auto _ : state) world.RunFor(kLength);
  state.counters["times_real_time"] = benchmark::Counter(kLength, benchmark::Counter::kIsRate);
}

BENCHMARK(GenerateTheRichestField)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(FightFor10Minutes)
    ->Args({75, 5, 2})
    ->Args({150, 10, 5})
    ->Args({150, 30, 30})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace motti
