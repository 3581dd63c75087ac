/*
 * Gives the version text set at build time and formats the local time.
 */
#include "platform/input/display.h"

#include <array>
#include <ctime>

namespace motti {

std::string_view ApplicationVersion() { return MOTTI_VERSION; }

std::string LocalTimeText(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 128> text{};
  // A text that does not fit in 128 characters with its terminator comes back empty.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

}  // namespace motti
