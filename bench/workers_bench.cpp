// What sharing a loop costs besides the loop: how soon the helpers join a job after a pause of the frame's thread,
// how long a share of almost nothing takes, and the processor time the helpers spend waiting.
#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/thread_clock.h"
#include "platform/core/workers.h"

namespace motti {
namespace {

using Clock = std::chrono::steady_clock;

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Keeps this thread busy, as the rest of a frame would, rather than asleep.
void BusyFor(std::chrono::microseconds pause) {
  const auto until = Clock::now() + pause;
  while (Clock::now() < until) {
  }
}

// The arguments are the helpers and the pause in microseconds before each share. Each piece takes about 2 us, as a
// piece of the physics' loops does. `joined_us` is the median time from the share to a helper's first piece,
// `share_us` the median share, and `helpers_cpu_us` the processor time of all the helpers for each share, waits
// included, over the pause and the share together.
void ShareAfterAPause(benchmark::State& state) {
  const int helpers = static_cast<int>(state.range(0));
  const auto pause = std::chrono::microseconds(state.range(1));
  Workers workers(helpers);
  const std::thread::id frame = std::this_thread::get_id();
  std::vector<double> joined;
  std::vector<double> shares;
  const double helpers_before = ProcessSeconds() - ThreadSeconds();
  for (auto _ : state) {
    BusyFor(pause);
    std::atomic<Clock::rep> first{Clock::time_point::max().time_since_epoch().count()};
    const auto start = Clock::now();
    workers.Share(64, 4, [&](std::size_t, std::size_t) {
      if (std::this_thread::get_id() != frame) {
        const Clock::rep now = Clock::now().time_since_epoch().count();
        Clock::rep seen = first.load(std::memory_order_relaxed);
        while (now < seen && !first.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
        }
      }
      BusyFor(std::chrono::microseconds(2));
    });
    const auto end = Clock::now();
    shares.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    const Clock::time_point came{Clock::duration(first.load())};
    if (came != Clock::time_point::max())
      joined.push_back(std::chrono::duration<double, std::micro>(came - start).count());
  }
  state.counters["share_us"] = Percentile(shares, 0.5);
  state.counters["joined_us"] = joined.empty() ? -1 : Percentile(joined, 0.5);
  state.counters["joined_share"] = static_cast<double>(joined.size()) / static_cast<double>(shares.size());
  const double helpers_cpu = ProcessSeconds() - ThreadSeconds() - helpers_before;
  state.counters["helpers_cpu_us"] = 1e6 * helpers_cpu / static_cast<double>(shares.size());
}

BENCHMARK(ShareAfterAPause)
    ->ArgsProduct({{0, 1, 3}, {0, 100, 300, 1000, 5000}})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace motti
