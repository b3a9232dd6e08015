// The program as main.cpp starts it, up to its first paint. When the environment signs it in, it goes on to paint
// every route and then sits idle.
#include <ctime>
#include <thread>

#include "app/navigation.h"
#include "paced.h"
#include "report.h"

namespace {

void measureIdle() {
  using namespace std::chrono_literals;
  std::this_thread::sleep_for(1s);
  const std::clock_t before = std::clock();
  std::this_thread::sleep_for(3s);
  reportAndExit(std::clock() - before);
}

void afterPaint(App& a, std::size_t paints) {
  if (a.ui.pantalla == Fase::acceso) reportAndExit();
  if (paints < navSecciones().size()) ir(a, std::string(navSecciones()[paints].ruta));
  if (paints == navSecciones().size()) a.mw->tasks()->start(measureIdle);
}

}  // namespace

int main() {
  runPaced(afterPaint);
}
