/*
 * Drives the game's world frame by frame and gathers the numbers of the report. All game time
 * passes through TimedFrame, which Advance and Listen call and follow with WatchRules, so the rule
 * watchers see every frame. Shoot and Listen leave their latest results in members, and Measure
 * joins these with the world's figures, the frame times and RuleFields. Report writes them out as
 * JSON and empties the frame times, so each report covers the frames since the one before.
 */
#include "playtest/session.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/listener.h"
#include "platform/audio/speaker.h"
#include "platform/core/log.h"
#include "platform/core/thread_clock.h"
#include "platform/input/display.h"
#include "platform/physics/physics.h"
#include "playtest/staging.h"

namespace motti::playtest {
namespace {

double ResidentMegabytes() {
  double pages = 0;
  double resident = 0;
  // The first two numbers of statm are the total and the resident size, both in pages: 25600
  // resident pages of 4096 bytes make 100 MB. Where the file cannot be read the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// What the program holds from the allocator, pages it keeps but has freed left out: the resident size also counts
// those, and how many the heap's layout keeps varies from run to run.
double HeapMegabytes() {
#ifdef __GLIBC__
  // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so both are
  // needed.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#else
  return 0;
#endif
}

}  // namespace

// The complement of the world's seed gives the monkey another sequence that one --seed still
// repeats. MonkeyChance is declared before world_, so the seed is read before `options` is moved
// from.
Session::Session(WorldOptions options, Vec2 screen_size) : MonkeyChance(~options.Seed), world_(std::move(options)) {
  Use<Display>().Size = screen_size;
  world_.LoadScene(0);
  Advance();
}

void Session::Advance(int frames) {
  for (; frames > 0; --frames) {
    TimedFrame();
    // Must follow every frame, as the watchers compare each frame with the last.
    WatchRules();
  }
}

void Session::TimedFrame() {
  // Asked before the frame, since the load is no longer pending after it. A loading frame would
  // swamp the percentiles, so it goes into neither list.
  const bool loads = world_.IsLoadPending();
  const Clock::time_point start = Clock::now();
  const double cpu_start = ThreadSeconds();
  world_.Advance();
  if (!loads) {
    frame_cpu_ms_.push_back(1e3 * (ThreadSeconds() - cpu_start));
    frame_ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
}

void Session::FinishLoading() {
  if (world_.IsLoadPending()) Advance();
}

void Session::Shoot(const std::string& file, bool with_interface) {
  // Made at the first shot and kept, so a script that takes no pictures never sets up a renderer.
  if (!renderer_) renderer_.emplace(Renderer::Target::kOffScreen);
  if (!painter_) painter_.emplace();
  const Vec2 size = Use<Display>().Size;
  // The first drawing builds meshes and shaders, so only the second is measured.
  for (int pass = 0; pass < 2; ++pass) {
    last_shot_ = renderer_->Draw(RoundToInt(size.x), RoundToInt(size.y), [&] {
      if (with_interface) painter_->Draw();
    });
  }
  // A bare "a.png" has an empty parent path, which create_directories refuses; the absolute path
  // always has a folder.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  renderer_->Read().WritePng(file);
}

Recording Session::Listen(int frames, std::set<const Clip*>& heard) {
  constexpr float kFullScale = 0.999f;
  Recording mix;
  for (; frames > 0; --frames) {
    // Timed as a frame of the game with its sound device, whose mixing is on a thread of its own.
    const Recording piece = RecordSound(kFrameTime, [this] { TimedFrame(); });
    WatchRules();
    for (const Ref<Speaker>& speaker : Use<Hearing>().Playing()) {
      // A speaker may be gone by the time the frame is over.
      if (!speaker) continue;
      for (const Playback& playback : speaker->Playbacks()) heard.insert(playback.Of);
    }
    mix.Left.insert(mix.Left.end(), piece.Left.begin(), piece.Left.end());
    mix.Right.insert(mix.Right.end(), piece.Right.begin(), piece.Right.end());
    for (const auto& [clip, passage] : piece.Clips) {
      Passage& kept = mix.Clips[clip];
      // Gain and distance are taken together, so they tell of the same frame: 0.2 at 30 m followed
      // by 0.5 at 10 m keeps 0.5 and 10 m. Denied has its own maximum.
      if (passage.Gain > kept.Gain) kept.Gain = passage.Gain, kept.Metres = passage.Metres;
      kept.Denied = std::max(kept.Denied, passage.Denied);
    }
  }
  double peak = 0;
  double squares = 0;
  int clipped = 0;  // samples held at full scale with the one before: a flattened top, where a lone one is a crest
  for (const std::vector<float>* ear : {&mix.Left, &mix.Right}) {
    // Starts afresh for each ear, or the end of the left would join the start of the right. Three
    // full samples in a row count as 2, a lone one as 0.
    bool was_full = false;
    for (const float sample : *ear) {
      peak = std::max(peak, double{std::abs(sample)});
      squares += double{sample} * sample;
      const bool full = std::abs(sample) >= kFullScale;
      clipped += full && was_full;
      was_full = full;
    }
  }
  // At least 1, so that listening for no frames does not divide by zero. The 1e-10 below makes
  // silence -100 dB, the value last_heard_ starts with, where the logarithm of 0 would be
  // infinite.
  const double count = std::max<double>(1, 2 * mix.Left.size());  // samples of both ears
  last_heard_ = {
      {"sound_peak", peak}, {"sound_rms_db", 10 * std::log10(squares / count + 1e-10)}, {"sound_clipped", clipped}};
  return mix;
}

Fields Session::Measure() const {
  Fields fields{{"game_seconds", world_.Time()},
                {"wall_seconds", std::chrono::duration<double>(Clock::now() - began_).count()},
                {"load_seconds", world_.LastLoadSeconds()},
                {"faults", world_.FaultCount()},
                {"objects", world_.ObjectCount()}};
  std::ranges::move(RuleFields(), std::back_inserter(fields));
  fields.insert(fields.end(), {{"frame_ms_p50", Percentile(frame_ms_, 0.5)},
                               {"frame_ms_p99", Percentile(frame_ms_, 0.99)},
                               {"frame_cpu_ms_p50", Percentile(frame_cpu_ms_, 0.5)},
                               {"frame_cpu_ms_p99", Percentile(frame_cpu_ms_, 0.99)},
                               {"draw_ms", last_shot_.Milliseconds},
                               {"triangles", last_shot_.Triangles},
                               {"draw_calls", last_shot_.DrawCalls},
                               {"rss_mb", ResidentMegabytes()},
                               {"heap_mb", HeapMegabytes()},
                               {"quitting", world_.IsQuitting()}});
  std::ranges::copy(last_heard_, std::back_inserter(fields));
  return fields;
}

std::string Session::Report() {
  // The report only counts the lost bodies, so their names and places are logged beside it.
  LogLostBodies();
  std::string json = fmt::format(R"({{"scene": "{}")", world_.SceneName());
  for (const auto& [name, value] : Measure()) {
    // JSON has no NaN or infinity, so those become null. Other values keep three decimals:
    // 16.66667 is written as 16.667.
    json += fmt::format(R"(, "{}": {})", name,
                        std::isfinite(value) ? fmt::format("{}", std::round(value * 1000) / 1000) : "null");
  }
  frame_ms_.clear();
  frame_cpu_ms_.clear();
  // A string of 16 hex digits, because many JSON readers hold numbers as doubles and would lose
  // the low bits of a 64-bit hash.
  return json + fmt::format(R"(, "state_hash": "{:016x}"}})", StateHash());
}

}  // namespace motti::playtest
