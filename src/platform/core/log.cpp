/*
 * Prints log lines and throws faults that own their text.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <string>

namespace motti {

// The length goes along because a view need not end in a null.
void Log(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

void RaiseFault(std::string_view what) { throw Fault(std::string(what)); }

}  // namespace motti
