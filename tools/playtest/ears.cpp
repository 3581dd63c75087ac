// listen: the mix that the player hears, measured as a sound engineer would, and every clip in it checked.
#include <numbers>
#include <set>

#include "platform/audio/clip.h"
#include "platform/audio/measure.h"
#include "playtest/commands.h"

namespace motti::playtest {
namespace {

constexpr int kFullScale = 32767;
constexpr double kBandEdges[]{150, 600, 2400};  // hertz: rumble, body, presence, crack

// The level in each band, in decibels of full scale, split by one-pole low passes.
std::vector<double> BandLevels(const std::vector<float>& ear) {
  std::vector<double> lows(std::size(kBandEdges), 0);
  std::vector<double> energy(std::size(kBandEdges) + 1, 0);
  for (const float sample : ear) {
    double below = 0;
    for (std::size_t band = 0; band < lows.size(); ++band) {
      lows[band] += (1 - std::exp(-2 * std::numbers::pi * kBandEdges[band] / kSampleRate)) * (sample - lows[band]);
      energy[band] += (lows[band] - below) * (lows[band] - below);
      below = lows[band];
    }
    energy.back() += (sample - below) * (sample - below);
  }
  for (double& level : energy) level = 10 * std::log10(level / std::max<double>(1, ear.size()) + 1e-10);
  return energy;
}

// Empty, silent or clipped.
std::optional<std::string> FlawOf(const Clip& clip) {
  const Samples samples = clip.Load();
  if (samples.empty()) return "is empty";
  int peak = 0;
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  if (peak < kFullScale / 5) return "is all but silent";
  if (peak >= kFullScale) return "is clipped";
  return std::nullopt;
}

// Each clip at its loudest in the mix, loudest first: its own loudest 400 ms, in decibels of full scale, as the device
// gave it to the ears before their limiter, and how far away it was then. A clip that began and got no voice is
// marked with its level then; one that never had a voice shows only that.
std::string Ladder(const Recording& mix) {
  struct Step {
    std::string_view Name;
    float Level;
    float Metres;
    float Denied;
  };
  std::vector<Step> steps;
  for (const auto& [clip, passage] : mix.Clips) {
    const float own = measure::LoudestDb(clip->Load(), 0.4f);
    const auto at = [own](float gain) { return gain > 0 ? own + 20 * std::log10(gain) : -200; };
    steps.push_back({clip->Name(), at(passage.Gain), passage.Metres, at(passage.Denied)});
  }
  std::ranges::sort(steps, std::greater{}, [](const Step& step) { return std::max(step.Level, step.Denied); });
  std::string ladder;
  for (const Step& step : steps) {
    if (step.Level > -200)
      ladder += fmt::format(" {} {:.0f}@{:.0f}m", step.Name, step.Level, step.Metres);
    else
      ladder += fmt::format(" {}", step.Name);
    if (step.Denied > -200) ladder += fmt::format("(denied {:.0f})", step.Denied);
    ladder += ";";
  }
  return ladder;
}

}  // namespace

void Listen(Session& session, Line& line) {
  std::set<const Clip*> heard;
  const Recording mix = session.Listen(line.Frames(), heard);
  std::string names;
  for (const Clip* clip : heard) {
    if (const std::optional<std::string> flaw = FlawOf(*clip))
      Fail("expected sound clips, found that {} {}", clip->Name(), *flaw);
    names += fmt::format(" {}", clip->Name());
  }
  std::string levels;
  for (const auto& [name, value] : session.Measure()) {
    if (name.starts_with("sound_")) levels += fmt::format(" {} {:.3f}", name, value);
  }
  std::string bands;
  for (const double level : BandLevels(mix.Left)) bands += fmt::format(" {:.0f}", level);
  fmt::print("heard{}; bands{} dB; clips{}\n", levels, bands, names);
  fmt::print("ladder{}\n", Ladder(mix));
}

}  // namespace motti::playtest
