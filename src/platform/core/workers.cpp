#include "platform/core/workers.h"

#include <algorithm>
#include <chrono>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace motti {
namespace {

// The physics asks for help several times a step, a fraction of a millisecond apart: a helper that has just finished
// keeps looking for the next job this long before it sleeps, and so does the frame's thread for the last pieces.
constexpr auto kWatchful = std::chrono::microseconds(200);
constexpr int kMostHelpers = 3;

// Waits until `value` differs from `from`: first watching it, then asleep.
template <class T>
T AwaitChange(const std::atomic<T>& value, T from) {
  const auto until = std::chrono::steady_clock::now() + kWatchful;
  for (int looks = 0;; ++looks) {
    const T now = value.load(std::memory_order_acquire);
    if (now != from) return now;
    if (looks % 64 == 63 && std::chrono::steady_clock::now() > until) break;
    Workers::Relax();
  }
  for (;;) {
    value.wait(from, std::memory_order_acquire);
    const T now = value.load(std::memory_order_acquire);
    if (now != from) return now;
  }
}

}  // namespace

void Workers::Relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

Workers::Workers() : Workers(World::Current().Options().Threads) {}

Workers::Workers(int helpers) {
  if (helpers < 0) helpers = HelpersForThisMachine();
  threads_.reserve(helpers);
  // A helper starts from the round as it is now, not as it finds it when it begins, so that it cannot miss a job or
  // the end that came before it began.
  const std::uint32_t round = round_.load(std::memory_order_relaxed);
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, round] { Serve(round); });
}

Workers::~Workers() {
  stopping_ = true;
  round_.fetch_add(1, std::memory_order_release);
  round_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int Workers::HelpersForThisMachine() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostHelpers);
}

void Workers::Rouse() {
  if (!std::exchange(shared_, false)) return;
  round_.fetch_add(1, std::memory_order_release);
  round_.notify_all();
}

void Workers::Run(const Job& job, const Task& meanwhile) {
  shared_ = true;
  {
    const std::lock_guard lock(mutex_);
    job_ = job;
    next_.store(0, std::memory_order_relaxed);
    left_.store(static_cast<std::uint32_t>((job.Count + job.Piece - 1) / job.Piece), std::memory_order_relaxed);
    open_ = true;
    round_.fetch_add(1, std::memory_order_release);
  }
  round_.notify_all();
  meanwhile.Call(meanwhile.Context);
  TakePieces(job);
  for (std::uint32_t left = left_.load(std::memory_order_acquire); left != 0;) left = AwaitChange(left_, left);
  {
    const std::lock_guard lock(mutex_);
    open_ = false;
  }
  // A helper that joined late may still be about to find no piece left; the next job must not reset the count
  // under it.
  while (joined_.load(std::memory_order_acquire) != 0) Relax();
}

void Workers::Serve(std::uint32_t seen) {
  for (;;) {
    seen = AwaitChange(round_, seen);
    if (stopping_) return;
    Job job;
    {
      const std::lock_guard lock(mutex_);
      if (!open_) continue;
      job = job_;
      joined_.fetch_add(1, std::memory_order_relaxed);
    }
    TakePieces(job);
    joined_.fetch_sub(1, std::memory_order_release);
  }
}

void Workers::TakePieces(const Job& job) {
  for (;;) {
    const std::size_t begin = next_.fetch_add(1, std::memory_order_relaxed) * job.Piece;
    if (begin >= job.Count) return;
    job.Call(job.Context, begin, std::min(begin + job.Piece, job.Count));
    if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) left_.notify_one();
  }
}

}  // namespace motti
