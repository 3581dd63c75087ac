// One run of the real game without a window: its world, its clock, its camera and its measurements.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/output.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/ui/painter.h"

namespace motti::playtest {

using Fields = std::vector<std::pair<std::string, double>>;

class Session {
 public:
  // It stands at the first frame of the first scene.
  Session(WorldOptions options, Vec2 screen_size);

  void Advance(int frames = 1);
  // Goes on into a scene that has been asked for.
  void FinishLoading();
  void Shoot(const std::string& file, bool with_interface);
  // Lets game time pass while the sound is mixed into memory, and keeps the measurements of it for the report.
  // `heard` gets every clip that sounded meanwhile.
  Recording Listen(int frames, std::set<const Clip*>& heard);

  // Every number of the report.
  Fields Measure() const;
  // The report as JSON. The frame times start afresh.
  std::string Report();

  Generator MonkeyChance;                // not the world's, which a script must not disturb
  std::map<std::string, Vec2> Pressing;  // where each finger is, by the name that it was put down with

 private:
  using Clock = std::chrono::steady_clock;

  // One frame of the world, its time kept for the report unless it loads a scene.
  void TimedFrame();

  Clock::time_point began_ = Clock::now();
  std::optional<Renderer> renderer_;
  std::optional<ui::Painter> painter_;
  World world_;
  std::vector<double> frame_ms_;
  std::vector<double> frame_cpu_ms_;  // the same frames on this thread's own clock, which other work moves less
  DrawCost last_shot_;
  Fields last_heard_{{"sound_peak", 0}, {"sound_rms_db", -100}, {"sound_clipped", 0}};
};

}  // namespace motti::playtest
