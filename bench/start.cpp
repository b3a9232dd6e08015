// Whole processes on a real display, beside an empty window: time to the first paint, peak memory, and idleness.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "long_lists.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

// Runs a program from this one's own folder to its end, once per iteration. The path travels in
// SUBJECT so that the shell needs no escaping of it, and `exec` puts the program in the shell's
// place.
void launch(benchmark::State& state, const char* program) {
  const std::string path = platform::joinPath(platform::parentFolder(platform::executablePath().value()), program);
  setenv("SUBJECT", path.c_str(), 1);
  double peakKiB = 0;
  double idleMicroseconds = 0;
  while (state.KeepRunning()) {
    std::FILE* output = popen("exec \"$SUBJECT\" 2>/dev/null", "r");
    // The two numbers are the line that reportAndExit prints; fewer means that the program ended
    // without reporting.
    if (std::fscanf(output, "%lf %lf", &peakKiB, &idleMicroseconds) != 2) state.SkipWithError("it did not report");
    pclose(output);
  }
  // Each run overwrites the figures, so the counters show the last one.
  state.counters["peak_MiB"] = peakKiB / 1024;
  state.counters["idle_us"] = idleMicroseconds;
}

void launchSignedIn(benchmark::State& state, const char* program) {
  setenv("CRVX_AUTOLOGIN", "1", 1);
  setenv("CRVX_EMAIL", std::string(standin::ownerEmail).c_str(), 1);
  setenv("CRVX_PASS", std::string(Driver::password).c_str(), 1);
  launch(state, program);
  // Later launches inherit this environment and would sign in as well if the variable stayed.
  unsetenv("CRVX_AUTOLOGIN");
}

BENCHMARK_CAPTURE(launch, empty_window, "bench_empty_window")->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(launch, sign_in_screen, "bench_subject")->Iterations(40)->Unit(benchmark::kMillisecond);
// Once is enough to pay for: the idle measurement alone sleeps 1 s and then 3 s.
BENCHMARK_CAPTURE(launchSignedIn, every_route_then_idle, "bench_subject")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Driver driver;  // its configuration and its stand-in serve the processes too
  stretchLists(driver, Rows::most);
  benchmark::RunSpecifiedBenchmarks();
}
