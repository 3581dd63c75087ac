// The sound bank: one file that holds every baked clip. It opens with a line "name count" for each clip and an empty
// line; the samples follow in that order, 16 bits each, as the machine stores them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/clip.h"

namespace motti {

class Bank {
 public:
  // The one beside the running program.
  static const Bank& Installed();
  // Throws when the file cannot be written.
  static void Write(const std::filesystem::path& file, const std::map<std::string, Samples>& clips);

  // Reads the index only. A missing file is an empty bank.
  explicit Bank(std::filesystem::path file);

  // 0, or no samples, for a clip that it lacks.
  std::size_t CountOf(std::string_view name) const;
  Samples Read(std::string_view name) const;

 private:
  struct Entry {
    std::size_t First = 0;
    std::size_t Count = 0;
  };

  std::filesystem::path file_;
  std::map<std::string, Entry, std::less<>> index_;
  std::streamoff index_bytes_ = 0;
};

}  // namespace motti
