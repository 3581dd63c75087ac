// baker BANK: runs the recipe of every clip and writes the sound bank. The build does this by itself.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/audio/bank.h"
#include "platform/audio/studio.h"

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

}  // namespace
}  // namespace motti

int main(int count, char** arguments) {
  try {
    if (count != 2) throw std::runtime_error("give the path of the bank to write");
    motti::Bake(arguments[1]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "baker: " << error.what() << '\n';
    return 1;
  }
}
