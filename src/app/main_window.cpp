#include "app/main_window.h"

#include "app/input.h"
#include "app/login.h"
#include "app/shell.h"

namespace {

void paintCanvas(App& a, platform::Canvas& canvas, Size size) {
  uiState& ui = a.ui;
  ui.zonas.clear();
  ui.lienzo = size;
  Lienzo c{canvas, {0, 0, size.w, size.h}, ui.zonas, ui.hover, ui.focus, ui.vscroll, ui.vscrollMax};
  (ui.pantalla == Fase::aplicacion ? paintShell : paintLogin)(a, c);
}

void mouseMove(App& a, Point point) {
  std::string id = pulsacionEn(a.ui.zonas, point).id;
  if (id == a.ui.hover) return;
  a.ui.hover = std::move(id);
  invalidar(a);
}

void mouseDown(App& a, Point point, platform::MouseButton button) {
  const Pulsacion p = pulsacionEn(a.ui.zonas, point);
  if (a.ui.pantalla == Fase::acceso) return clickLogin(a, p);
  a.ui.clickDer = button == platform::MouseButton::right;
  clickShell(a, p);
  a.ui.clickDer = false;
}

}  // namespace

platform::WindowEvents eventosDeVentana(App& a) {
  const auto repainting = [&a](auto handler) {
    return [&a, handler](auto... input) {
      handler(a, input...);
      invalidar(a);
    };
  };
  return {
      .paint = [&a](platform::Canvas& canvas, Size size) { paintCanvas(a, canvas, size); },
      .mouseMove = [&a](Point point) { mouseMove(a, point); },
      .mouseDown = repainting(mouseDown),
      .keyDown = repainting(teclaEspecial),
      .character = repainting(tecla),
      .wheel =
          [&a](Wheel wheel, Point point) {
            const bool used = rueda(a, wheel, point);
            if (used) invalidar(a);
            return used;
          },
  };
}

void adoptarVentana(App& a, std::unique_ptr<platform::Window> window) {
  a.mw = std::move(window);
  actualizarTitulo(a);
  if (a.ui.pantalla == Fase::aplicacion) comprobarActualizacion(a, Comprobacion::silenciosa);
}

Result<> construirVentanaCanvas(App& a) {
  auto window = platform::createWindow(eventosDeVentana(a));
  if (!window) return fail(window.error());
  adoptarVentana(a, std::move(*window));
  return {};
}

void actualizarTitulo(App& a) {
  if (a.mw) a.mw->setTitle(a.ui.pantalla == Fase::aplicacion ? "Corvanda" : "Corvanda · Iniciar sesión");
}
