// Counts the Windows program's GDI and USER handles before and after a thousand repaints of every route.
#include <fmt/core.h>
#include <windows.h>

#include <cstdio>

#include "app/navigation.h"
#include "paced.h"
#include "platform/process.h"

namespace {

constexpr std::size_t repaints = 1000;

// By asking about every possible handle, since Wine's GetGuiResources always answers 0.
void countHandles(std::string_view moment) {
  int gdi = 0;
  int user = 0;
  for (ULONG_PTR value = 1; value <= 0xFFFF; ++value) {
    gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    user += value % 2 == 0 && (IsWindow(reinterpret_cast<HWND>(value)) || IsMenu(reinterpret_cast<HMENU>(value)));
  }
  fmt::print("{}: {} GDI and {} USER handles\n", moment, gdi, user);
  std::fflush(stdout);
}

// The first round of the routes fills the caches of fonts, pens and brushes.
void afterPaint(App& a, std::size_t paints) {
  const auto routes = navSecciones();
  if (paints == routes.size()) countHandles("after painting every route");
  if (paints == routes.size() + repaints) {
    countHandles("after 1000 more repaints");
    platform::exitNow(0);
  }
  ir(a, std::string(routes[paints % routes.size()].ruta));
}

}  // namespace

int main() {
  runPaced(afterPaint);
}
