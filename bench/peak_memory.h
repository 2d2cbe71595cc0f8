/*
 * Reports the process's peak resident memory, as getrusage gives it.
 */
#pragma once

#include <sys/resource.h>

inline double peakMemoryInMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  /* Linux counts ru_maxrss in KiB, so 2048 becomes 2 MiB. */
  return static_cast<double>(usage.ru_maxrss) / 1024;
}
