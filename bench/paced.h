// Runs the program as main.cpp does, and steers it from one paint to the next.
#pragma once

#include "app/main_window.h"
#include "app/session.h"
#include "screens.h"

// `afterPaint` runs once each frame is on the screen, with the number of frames before it.
inline void runPaced(void (*afterPaint)(App& a, std::size_t paints)) {
  App a{todasLasPantallas()};
  arrancar(a);

  std::size_t paints = 0;
  platform::WindowEvents events = eventosDeVentana(a);
  events.paint = [&, paint = events.paint](platform::Canvas& canvas, Size size) {
    paint(canvas, size);
    a.mw->tasks()->post([&, count = paints++] { afterPaint(a, count); });
  };
  adoptarVentana(a, platform::createWindow(events).value());
  a.mw->run();
}
