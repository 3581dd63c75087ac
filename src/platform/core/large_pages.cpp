/*
 * Starts the program over in the same process with glibc's large-page setting in its environment,
 * which also stops a second restart.
 */
#include "platform/core/large_pages.h"

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#define MOTTI_LARGE_PAGES 1
#endif

namespace motti {

void StartWithLargePages([[maybe_unused]] char** arguments) {
#ifdef MOTTI_LARGE_PAGES
  constexpr const char* kSetting = "GLIBC_TUNABLES";
  if (std::getenv(kSetting) || std::getenv("LD_PRELOAD")) return;
  std::ifstream policy("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string lent;
  std::getline(policy, lent);
  // The mode in force stands in brackets, as in `always [madvise] never`; an unreadable file gives
  // an empty line.
  if (lent.find("[madvise]") == std::string::npos) return;
  setenv(kSetting, "glibc.malloc.hugetlb=1", 0);
  execv("/proc/self/exe", arguments);
  unsetenv(kSetting);  // it could not start again, and goes on as it is
#endif
}

}  // namespace motti
