/*
 * Presents four dialogs of the records pages as a single overlay. Which one is open is not stored
 * here: the hooks ask `dialogoAbierto`, which reads the views' own flags, and pass the event to
 * that dialog alone. Painting, clicks and keys therefore agree on the dialog as long as they all
 * go through it.
 */
#include "records/dialogs.h"

#include "records/debts.h"
#include "records/return_wizard.h"
#include "records/returns.h"
#include "records/sale_detail.h"
#include "records/sales_history.h"

namespace records {
namespace {

enum class Dialogo { ninguno, detalle, devolucion, asistente, pago };

// Should several be open, the first is served.
Dialogo dialogoAbierto(const App& a) {
  // This order settles which dialog wins, for painting and for input alike; a new dialog needs a
  // place here and a case in both switches.
  if (a.ui.sales->detAbierto) return Dialogo::detalle;
  if (a.ui.dev->verAbierto) return Dialogo::devolucion;
  if (a.ui.dev->asistente.abierto()) return Dialogo::asistente;
  return a.ui.deu->pagoAbierto ? Dialogo::pago : Dialogo::ninguno;
}

bool esOverlayV08(const App& a) {
  return dialogoAbierto(a) != Dialogo::ninguno;
}

void paintV08Overlays(App& a, Lienzo& c) {
  switch (dialogoAbierto(a)) {
    case Dialogo::detalle: return paintVentaDetalle(a, c);
    case Dialogo::devolucion: return paintDevVer(a, c);
    case Dialogo::asistente: return paintDevModal(a, c);
    case Dialogo::pago: return paintPagoModal(a, c);
    case Dialogo::ninguno: return;
  }
}

void clickV08Modal(App& a, const Pulsacion& p) {
  switch (dialogoAbierto(a)) {
    case Dialogo::detalle: return clickVentaDetalle(a, p);
    case Dialogo::devolucion: return clickDevVer(a, p);
    case Dialogo::asistente: return clickDevModal(a, p);
    case Dialogo::pago: return clickPagoModal(a, p);
    case Dialogo::ninguno: return;
  }
}

void v08TeclaEspecial(App& a, Key key) {
  // Asked once, before anything closes: if each test below asked again, one key could close a
  // dialog and then the next one found open.
  const Dialogo open = dialogoAbierto(a);
  const bool dismisses = key == Key::enter || key == Key::escape;
  if (open == Dialogo::detalle && dismisses) a.ui.sales->detAbierto = false;
  if (open == Dialogo::devolucion && dismisses) a.ui.dev->verAbierto = false;
  if (open == Dialogo::asistente) devTeclaEspecial(a, key);
  // Enter does nothing in the payment dialog, so a debt is not charged until a method is clicked.
  if (open == Dialogo::pago && key == Key::escape) debCerrarPago(a);
}

// Only the wizard has anything to type into or to scroll.
void v08Teclea(App& a, char32_t character) {
  if (dialogoAbierto(a) == Dialogo::asistente) devTeclea(a, character);
}

void v08Borrar(App& a) {
  if (dialogoAbierto(a) == Dialogo::asistente) devBorrar(a);
}

void v08Rueda(App& a, Wheel wheel) {
  if (dialogoAbierto(a) == Dialogo::asistente) devRueda(a, wheel);
}

}  // namespace

Superposicion superposicionV08() {
  return {
      .abierta = esOverlayV08,
      .paint = paintV08Overlays,
      .click = clickV08Modal,
      .teclaEspecial = v08TeclaEspecial,
      .teclea = v08Teclea,
      .borrar = v08Borrar,
      .rueda = v08Rueda,
  };
}

void reiniciarVistasV08(App& a) {
  auto& sales = *a.ui.sales;
  sales.detAbierto = false;
  sales.fdd.cerrar();
  sales.filtros = {};
  a.ui.dev.vaciar();
  // Closes the dialog and drops its error; the debts already loaded stay.
  debCerrarPago(a);
}

}  // namespace records
