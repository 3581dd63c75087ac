// The log, and faults: mistakes such as using an empty reference, which end one hook but not the game.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace motti {

// One line on standard error.
void Log(std::string_view line);

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseFault(std::string_view what);

}  // namespace motti
