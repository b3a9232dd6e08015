// How a measured process tells start.cpp what it used.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Prints the peak memory in KiB and the processor time spent idle in microseconds, and ends the process.
[[noreturn]] inline void reportAndExit(long idleMicroseconds = 0) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  status >> word;
  std::printf("%s %ld\n", word.c_str(), idleMicroseconds);
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
