/*
 * Writes and reads a file of sample counts followed by raw samples. The constructor turns the
 * counts into offsets, and Read opens the file afresh for each clip, so the file must not change
 * while a Bank uses it.
 */
#include "platform/audio/bank.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace motti {
namespace {

constexpr std::size_t kSampleBytes = sizeof(Samples::value_type);

std::filesystem::path ProgramFolder() {
  // SDL hands over the string to be freed, or null, in which case the path is relative to the
  // working directory.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
  return folder ? folder.get() : "";
}

}  // namespace

const Bank& Bank::Installed() {
  static const Bank bank(ProgramFolder() / "sounds.bank");
  return bank;
}

// A name must hold no white space, since the index is read back with >>.
void Bank::Write(const std::filesystem::path& file, const std::map<std::string, Samples>& clips) {
  // Under another name first, so that an interrupted build leaves no half of a bank.
  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream out;
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(draft, std::ios::binary);
  for (const auto& [name, samples] : clips) out << name << ' ' << samples.size() << '\n';
  out << '\n';
  for (const auto& [name, samples] : clips) {
    out.write(reinterpret_cast<const char*>(samples.data()), samples.size() * kSampleBytes);
  }
  // Closing flushes, so a failed write throws here, before the rename replaces the old bank.
  out.close();
  std::filesystem::rename(draft, file);
}

Bank::Bank(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  std::size_t first = 0;
  for (std::string line; std::getline(in, line) && !line.empty();) {
    std::string name;
    std::size_t count = 0;
    std::istringstream(line) >> name >> count;
    // First counts samples, not bytes: clips of 100 and 50 samples start at 0 and 100.
    index_[name] = {first, count};
    first += count;
  }
  index_bytes_ = in.tellg();
}

std::size_t Bank::CountOf(std::string_view name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? 0 : found->second.Count;
}

Samples Bank::Read(std::string_view name) const {
  const auto found = index_.find(name);
  if (found == index_.end()) return {};
  Samples samples(found->second.Count);
  std::ifstream in(file_, std::ios::binary);
  in.seekg(index_bytes_ + static_cast<std::streamoff>(found->second.First * kSampleBytes));
  in.read(reinterpret_cast<char*>(samples.data()), samples.size() * kSampleBytes);
  // A file cut short gives no samples rather than a partly filled clip.
  return in ? samples : Samples();
}

}  // namespace motti
