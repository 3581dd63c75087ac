// Whole battles on the generated field, without drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/scenes/scenes.h"
#include "floor.h"
#include "platform/core/thread_clock.h"
#include "shell/game_manager.h"
#include "vehicles/tanks/tank_ai.h"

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

// Ten game minutes of a battle against the bare-physics floor, a minute of each in turn on one thread, so that both
// meet the same load on a shared machine: `over_floor` is the battle's step, frames included, over the floor's.
// The floor's minute is `WalkersOnBulletAlone`: its walkers set out anew each time.
void StepOverTheFloor(benchmark::State& state) {
  constexpr int kMinutes = 10;
  constexpr int kStepsAMinute = 60 * kStepsPerSecond;
  // On one thread, as the floor runs, so that the ratio weighs the same work.
  World world({.Scenes = GameScenes(), .Threads = 0});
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

constexpr int kFramesBetweenPulses = 90 * kFramesPerSecond / kStepsPerSecond;  // a vehicle shows its detector

// Apart, so that a profiler can count these frames alone.
[[gnu::noipa]] void ShowingFrame(World& world) { world.Advance(); }
[[gnu::noipa]] void HidingFrame(World& world) { world.Advance(); }
// Half a pulse later, with as many steps as those.
[[gnu::noipa]] void LikeShowingFrame(World& world) { world.Advance(); }
[[gnu::noipa]] void LikeHidingFrame(World& world) { world.Advance(); }

int DetectorsShown(const std::vector<Ref<TankAI>>& brains) {
  return static_cast<int>(std::ranges::count_if(
      brains, [](const Ref<TankAI>& brain) { return brain && brain->Detect && brain->Detect->IsShown(); }));
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The frames in which every vehicle's detector is shown, and those in which they are hidden again, against the
// battle's other frames.
void Pulse(benchmark::State& state, int helpers, double (*seconds)()) {
  World world({.Scenes = GameScenes(), .Threads = helpers});
  LoadBattle(world, state);
  std::vector<Ref<TankAI>> brains;
  world.ForEachObject([&](Object& object) {
    if (const Ref<TankAI> brain = object.Get<TankAI>()) brains.push_back(brain);
  });

  std::vector<double> showing;
  std::vector<double> hiding;
  std::vector<double> one_step;
  std::vector<double> two_steps;
  std::vector<double> all;
  int missed = 0;
  int steps_showing = 0;
  int steps_hiding = 0;
  for (auto _ : state) {
    int shown = DetectorsShown(brains);
    int next_show = -1;
    int last_show = -2;
    for (int frame = 0; frame < state.range(3) * kFramesPerSecond; ++frame) {
      const float remainder = world.StepRemainder();
      const bool shows = frame == next_show;
      const bool hides = frame == last_show + 1;
      const int since = frame - last_show;
      const double start = seconds();
      if (shows) {
        ShowingFrame(world);
      } else if (hides) {
        HidingFrame(world);
      } else if (since == kFramesBetweenPulses / 2) {
        LikeShowingFrame(world);
      } else if (since == kFramesBetweenPulses / 2 + 1) {
        LikeHidingFrame(world);
      } else {
        world.Advance();
      }
      const double took = 1000 * (seconds() - start);
      const int steps = RoundToInt(remainder - world.StepRemainder() + 1.0f * kStepsPerSecond / kFramesPerSecond);
      const int now_shown = DetectorsShown(brains);
      const int change = now_shown - std::exchange(shown, now_shown);
      // Most come and go together; a few that were made later keep their own time.
      const bool showed = change > static_cast<int>(brains.size()) / 2;
      const bool hid = -change > static_cast<int>(brains.size()) / 2;
      if (next_show >= 0 && (showed != shows || hid != hides)) ++missed;
      if (showed) {
        last_show = frame;
        next_show = frame + kFramesBetweenPulses;
      }
      all.push_back(took);
      if (showed) {
        steps_showing = steps;
        showing.push_back(took);
      } else if (hid) {
        steps_hiding = steps;
        hiding.push_back(took);
      } else {
        (steps == 1 ? one_step : two_steps).push_back(took);
      }
    }
  }
  const double one_step_ms = Percentile(one_step, 0.5);
  const double two_steps_ms = Percentile(two_steps, 0.5);
  const auto over_its_like = [&](double ms, int steps) { return ms / (steps == 1 ? one_step_ms : two_steps_ms); };
  state.counters["vehicles"] = static_cast<double>(brains.size());
  state.counters["showing_ms"] = Percentile(showing, 0.5);
  state.counters["hiding_ms"] = Percentile(hiding, 0.5);
  // Over the median frame of as many steps: the load of a shared machine moves these less than the times.
  state.counters["showing_over"] = over_its_like(Percentile(showing, 0.5), steps_showing);
  state.counters["hiding_over"] = over_its_like(Percentile(hiding, 0.5), steps_hiding);
  state.counters["steps_showing"] = steps_showing;
  state.counters["steps_hiding"] = steps_hiding;
  state.counters["two_steps_ms"] = two_steps_ms;
  state.counters["one_step_ms"] = one_step_ms;
  state.counters["frame_ms_p50"] = Percentile(all, 0.5);
  state.counters["frame_ms_p99"] = Percentile(all, 0.99);
  state.counters["pulses"] = static_cast<double>(showing.size());
  state.counters["missed"] = missed;
}

// On one thread, timed by its clock.
void PulseOfTheDetectors(benchmark::State& state) { Pulse(state, 0, ThreadSeconds); }
// With three helpers, on the wall clock: the frame's thread's own clock does not count what they take over.
void PulseOfTheDetectorsOnHelpers(benchmark::State& state) { Pulse(state, 3, WallSeconds); }

BENCHMARK(GenerateTheRichestField)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(FightFor10Minutes)
    ->Args({75, 5, 2})
    ->Args({150, 10, 5})
    ->Args({150, 30, 30})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(StepOverTheFloor)->Args({150, 10, 5})->Args({150, 30, 30})->Iterations(1)->Unit(benchmark::kSecond);
// The last argument is the game seconds timed; the short run is for counting the instructions of the frames named
// above.
BENCHMARK(PulseOfTheDetectors)
    ->Args({150, 30, 30, 120})
    ->Args({150, 30, 30, 8})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(PulseOfTheDetectorsOnHelpers)->Args({150, 30, 30, 120})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace motti
