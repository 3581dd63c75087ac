// Whole battles on the generated field, without drawing.
#include <benchmark/benchmark.h>
#include <time.h>

#include "content/scenes/scenes.h"
#include "floor.h"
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
void LoadBattle(World& world, const benchmark::State& state) {
  GameManager& game = OpenSandbox(world);
  game.SandboxTerrainType = TerrainType::kSnow;
  for (const Side side : kBothSides) {
    game.SandboxSoldiers(side) = game.SandboxTroopDifference(side) = state.range(0);
    game.SandboxArtillery(side) = game.SandboxTanks(side) = state.range(1);
    game.SandboxVehicles(side) = game.SandboxAirplanes(side) = state.range(2);
  }
  LoadScene("SandboxMain");
  world.Advance();
}

void FightFor10Minutes(benchmark::State& state) {
  constexpr float kLength = 600;
  World world({.Scenes = GameScenes()});
  LoadBattle(world, state);
  for (auto _ : state) world.RunFor(kLength);
  state.counters["times_real_time"] = benchmark::Counter(kLength, benchmark::Counter::kIsRate);
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Ten game minutes of a battle against the bare-physics floor, a minute of each in turn on one thread, so that both
// meet the same load on a shared machine: `over_floor` is the battle's step, frames included, over the floor's.
// The floor's minute is `WalkersOnBulletAlone`: its walkers set out anew each time.
void StepOverTheFloor(benchmark::State& state) {
  constexpr int kMinutes = 10;
  constexpr int kStepsAMinute = 60 * kStepsPerSecond;
  World world({.Scenes = GameScenes()});
  LoadBattle(world, state);
  double battle = 0;
  double bare = 0;
  for (auto _ : state) {
    for (int minute = 0; minute < kMinutes; ++minute) {
      const double start = ThreadSeconds();
      world.RunFor(60);
      battle += ThreadSeconds() - start;
      BareWalkers floor;  // each minute the walkers set out afresh, as in the floor's own benchmark
      const double set_out = ThreadSeconds();
      floor.Step(kStepsAMinute);
      bare += ThreadSeconds() - set_out;
    }
  }
  const double steps = static_cast<double>(kMinutes) * kStepsAMinute * static_cast<double>(state.iterations());
  state.counters["step_ms"] = 1000 * battle / steps;
  state.counters["floor_ms"] = 1000 * bare / steps;
  state.counters["over_floor"] = battle / bare;
}

BENCHMARK(GenerateTheRichestField)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(FightFor10Minutes)
    ->Args({75, 5, 2})
    ->Args({150, 10, 5})
    ->Args({150, 30, 30})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(StepOverTheFloor)->Args({150, 10, 5})->Args({150, 30, 30})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace motti
