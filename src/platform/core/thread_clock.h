// The processor time that the calling thread has used, which the machine's other work moves less than the wall clock.
#pragma once

#include <time.h>

namespace motti {

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace motti
