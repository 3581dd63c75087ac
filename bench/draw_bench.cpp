// Drawing a winter battle off screen at 1280 x 720, turning on the spot.
#include <benchmark/benchmark.h>

#include "content/scenes/scenes.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

// The arguments are the quality level, and the camera's height above the player's eyes.
void DrawABattle(benchmark::State& state) {
  Renderer renderer(Renderer::Target::kOffScreen);
  World world({.Scenes = GameScenes()});
  LoadScene(0);
  // The scene asked for above is loaded as a frame runs, so one has to pass before
  // `GameManager::Instance` is read.
  world.Advance();
  Use<Quality>().SetNumber(state.range(0));
  GameManager& game = *GameManager::Instance;
  game.GameMode = GameMode::kSandbox;
  game.Mode = Difficulty::kNormal;
  game.ArmyBranchType = ArmyBranch::kInfantry;
  game.SandboxTerrainType = TerrainType::kSnow;
  game.SandboxTerrainHills = game.SandboxTerrainTrees = 4;
  for (const Side side : kBothSides) game.SandboxSoldiers(side) = game.SandboxTroopDifference(side) = 150;
  LoadScene("SandboxMain");
  // Ten game seconds bring the battle under way. After this the world stands still, so the timed
  // drawings differ only by the camera's turn.
  world.RunFor(10);

  Object& eyes = Camera::Front()->Self();
  eyes.Move(kUp * static_cast<float>(state.range(1)));
  // Drawn once untimed, so that whatever the first drawing alone must set up stays out of the
  // figures.
  renderer.Draw(1280, 720);
  DrawCost most;
  for (auto _ : state) {
    // 6 degrees over 60 iterations make one full turn, so the maxima cover every side of the
    // field.
    eyes.Turn({0, 6, 0});
    const DrawCost cost = renderer.Draw(1280, 720);
    // Each maximum is kept on its own, so the two may come from different drawings.
    most = {std::max(most.Triangles, cost.Triangles), std::max(most.DrawCalls, cost.DrawCalls)};
  }
  state.counters["most_triangles"] = most.Triangles;
  state.counters["most_calls"] = most.DrawCalls;
}

BENCHMARK(DrawABattle)
    ->Args({2, 0})
    ->Args({2, 250})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace motti
