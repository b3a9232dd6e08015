// One paint pass of every route at 1400x900: on Qt's raster canvas, and on one that draws nothing.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/navigation.h"
#include "long_lists.h"

namespace {

struct NullCanvas : RecordingCanvas {
  void text(std::string_view, Rect, platform::Font, Color, platform::TextFormat) override {}
};

void measure(benchmark::State& state, Driver& driver, std::string_view route, platform::Canvas& canvas) {
  driver.go(route);
  // One paint before the loop keeps the route's first paint out of the measured time.
  driver.paintOn(canvas);
  while (state.KeepRunning()) driver.paintOn(canvas);
}

void measureEveryRoute(Rows rows) {
  Driver driver;
  stretchLists(driver, rows);
  driver.signIn();

  const auto qt = platform::makeOffscreenCanvas(driver.size);
  NullCanvas nothing;
  const std::pair<const char*, platform::Canvas*> canvases[] = {{"qt", &qt->canvas()}, {"own", &nothing}};
  for (const Seccion& section : navSecciones()) {
    for (const auto& [kind, canvas] : canvases) {
      const std::string name = fmt::format("{}/{}/{}", section.ruta, kind, rows == Rows::most ? "most" : "20");
      // The driver and the canvas go in by reference, so both must outlive the run; `section.ruta`
      // and `canvas` serve a benchmark that starts only after these loops.
      benchmark::RegisterBenchmark(name.c_str(), measure, std::ref(driver), section.ruta, std::ref(*canvas))
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(0.2);
    }
  }
  benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_None);  // the default one serves a single run
  // Runs here rather than in main because the registered benchmarks refer to this function's
  // locals.
  benchmark::RunSpecifiedBenchmarks(&console);
  // Without this the second call would run the first call's benchmarks again, on a driver and
  // canvases that are gone.
  benchmark::ClearRegisteredBenchmarks();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  measureEveryRoute(Rows::twenty);
  measureEveryRoute(Rows::most);
}
