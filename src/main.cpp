#include "app/main_window.h"
#include "app/session.h"
#include "platform/process.h"
#include "screens.h"

int main() {
  App a{todasLasPantallas()};
  arrancar(a);
  if (const auto built = construirVentanaCanvas(a); !built) {
    platform::showFatalError("Error", "No se pudo crear la ventana: " + built.error());
    return 1;
  }
  a.mw->run();
  platform::exitNow(0);  // closing the window never waits for a background task
}
