/*
 * Runs the benchmarks that the command line selects, and returns 1 if an argument is not
 * recognized.
 */
#include <benchmark/benchmark.h>

#include "platform/core/large_pages.h"

int main(int count, char** arguments) {
  motti::StartWithLargePages(arguments);
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
