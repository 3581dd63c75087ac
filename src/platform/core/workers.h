// A few threads that share out a loop's items with the thread that runs the frame.
//
// Each item may touch only what is its own, and whatever the items find is gathered in their order afterwards, so a
// battle plays the same with any number of threads, none included. The physics' loops use them; the rules never do.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/core/world.h"

namespace motti {

class Workers final : public Service {
 public:
  // As many helpers as the world's options ask for.
  Workers();
  explicit Workers(int helpers);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() override;

  // As many helpers as suit this machine: one core is left to drawing and the rest of the system.
  static int HelpersForThisMachine();
  // A moment's pause for a thread that watches for another's word.
  static void Relax();
  int Helpers() const { return static_cast<int>(threads_.size()); }

  // The frame's thread is about to share a loop: helpers that sleep wake and watch for it, as after a job. Only if it
  // has shared since it last said so, lest helpers that are never needed be kept busy.
  void Rouse();

  // Calls work(begin, end) for pieces of [0, count) no longer than `piece`, here and on the helpers, and returns when
  // all are done. Work may not share again, and may not throw.
  template <class Work>
  void Share(std::size_t count, std::size_t piece, Work&& work) {
    if (count > piece) return Share(count, piece, work, [] {});
    if (count > 0) work(0, count);
  }

  // As above, but the frame's thread first calls meanwhile(), while the helpers begin on the pieces, and then joins
  // them; a single piece is then worth a helper. Meanwhile may touch nothing that the pieces touch, so that the results
  // are the same in any order; without helpers it comes first.
  template <class Work, class Meanwhile>
  void Share(std::size_t count, std::size_t piece, Work&& work, Meanwhile&& meanwhile) {
    if (threads_.empty() || count == 0) {
      meanwhile();
      for (std::size_t begin = 0; begin < count; begin += piece) work(begin, std::min(begin + piece, count));
      return;
    }
    using Callable = std::remove_reference_t<Work>;
    using Aside = std::remove_reference_t<Meanwhile>;
    Run({[](void* context, std::size_t begin, std::size_t end) { (*static_cast<Callable*>(context))(begin, end); },
         const_cast<std::remove_const_t<Callable>*>(&work), count, piece},
        {[](void* context) { (*static_cast<Aside*>(context))(); },
         const_cast<std::remove_const_t<Aside>*>(&meanwhile)});
  }

 private:
  struct Job {
    void (*Call)(void* context, std::size_t begin, std::size_t end) = nullptr;
    void* Context = nullptr;
    std::size_t Count = 0;
    std::size_t Piece = 1;
  };

  struct Task {
    void (*Call)(void* context) = nullptr;
    void* Context = nullptr;
  };

  void Run(const Job& job, const Task& meanwhile);
  void Serve(std::uint32_t seen);
  void TakePieces(const Job& job);

  std::vector<std::thread> threads_;
  std::mutex mutex_;  // guards the job, whether it is open, and joining it
  Job job_;
  bool open_ = false;
  bool shared_ = false;                   // since the last rousing; the frame's thread's own
  std::atomic<std::uint32_t> round_{0};   // a new job was posted, or the helpers roused
  std::atomic<std::size_t> next_{0};      // the next piece to take
  std::atomic<std::uint32_t> left_{0};    // pieces not yet done
  std::atomic<std::uint32_t> joined_{0};  // helpers still within this job
  std::atomic<bool> stopping_{false};
};

}  // namespace motti
