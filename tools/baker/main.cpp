// baker BANK: runs the recipe of every clip and writes the sound bank. The build does this by itself.
// baker --measure BANK [CLIP ...]: prints the measures of those clips (of all, without names) and how close each
// lies to the nearest of the others; a clip that the bank lacks is made on the spot, speech as silence. See
// docs/sound.md.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/audio/bank.h"
#include "platform/audio/measure.h"
#include "platform/audio/studio.h"
#include "platform/core/log.h"  // for fmt

namespace motti {
namespace {

void Run(std::vector<std::string> command) {
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed; scripts/setup installs it");
  }
}

// eSpeak NG writes a plain WAV file of one channel, at the clips' own sample rate.
Wave Narrate(const Utterance& utterance, const std::filesystem::path& scratch) {
  constexpr int kHeaderBytes = 44;
  Run({"espeak-ng", "-z", "-b1", "-v" + std::string(utterance.Language) + "+" + std::string(utterance.Voice),
       "-p" + std::to_string(utterance.Pitch), "-s" + std::to_string(utterance.WordsPerMinute), "-w", scratch.string(),
       "--", std::string(utterance.Text)});
  std::ifstream in(scratch, std::ios::binary);
  in.seekg(kHeaderBytes);
  std::vector<float> values;
  for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    values.push_back(sample / 32768.0f);
  }
  std::filesystem::remove(scratch);
  if (values.empty()) throw std::runtime_error("espeak-ng did not say: " + std::string(utterance.Text));
  return Wave(std::move(values));
}

void Bake(const std::string& bank) {
  std::map<std::string, Samples> baked;
  for (const Clip* clip : Clip::All()) {
    const std::string name(clip->Name());
    Studio studio(name, [&](const Utterance& utterance) { return Narrate(utterance, bank + ".wav"); });
    if (!baked.emplace(name, clip->Make(studio)).second) throw std::runtime_error("two clips are named " + name);
  }
  Bank::Write(bank, baked);
}

void Measure(const std::string& file, std::vector<std::string> names) {
  if (names.empty()) {
    for (const Clip* clip : Clip::All()) names.emplace_back(clip->Name());
  }
  const Bank bank(file);
  std::vector<measure::MelPicture> pictures;
  fmt::print("{:<24} {:>7} {:>6} {:>8} {:>7} {:>7} {:>7} {:>7}  nearest\n", "clip", "seconds", "crack", "highs",
             "400ms", "fall1s", "centre", "peak");
  std::vector<Samples> clips;
  for (const std::string& name : names) {
    Samples samples = bank.Read(name);
    const Clip* clip = Clip::Find(name);
    if (samples.empty() && clip) {
      Studio studio(name);
      samples = clip->Make(studio);
    }
    if (samples.empty()) throw std::runtime_error("there is no clip " + name);
    pictures.push_back(measure::Picture(samples));
    clips.push_back(std::move(samples));
  }
  const std::vector<measure::Apart> pairs = measure::Pairs(pictures);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Samples& samples = clips[i];
    const auto nearest =
        std::ranges::find_if(pairs, [i](const measure::Apart& pair) { return pair.One == i || pair.Other == i; });
    const bool alone = nearest == pairs.end();
    fmt::print("{:<24} {:>7.2f} {:>6.1f} {:>7.0f}% {:>7.1f} {:>7.1f} {:>7.0f} {:>7.0f}  {:.1f} {}\n", names[i],
               static_cast<float>(samples.size()) / kSampleRate, measure::CrackRise(samples),
               100 * measure::HighShare(samples), measure::LoudestDb(samples, 0.4f), measure::FallAfter(samples, 1),
               measure::Centroid(samples), measure::PeakHertz(samples), alone ? 0.0f : nearest->Distance,
               alone ? "" : names[nearest->One == i ? nearest->Other : nearest->One]);
  }
  // The eight closest, and every other pair that lies within the margin that two weapons keep.
  fmt::print("closest:");
  for (std::size_t k = 0; k < pairs.size() && (k < 8 || pairs[k].Distance < 7.5f); ++k) {
    fmt::print(" {}-{} {:.1f};", names[pairs[k].One], names[pairs[k].Other], pairs[k].Distance);
  }
  fmt::print("\n");
}

}  // namespace
}  // namespace motti

int main(int count, char** arguments) {
  try {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.size() >= 2 && words[0] == "--measure") {
      motti::Measure(words[1], {words.begin() + 2, words.end()});
      return 0;
    }
    if (words.size() != 1) throw std::runtime_error("give the path of the bank to write");
    motti::Bake(words[0]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "baker: " << error.what() << '\n';
    return 1;
  }
}
