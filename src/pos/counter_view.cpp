/*
 * Paints the counter from the top down: title and buttons, the row of tabs, then a body that
 * depends on the current tab. Pending charges fill one card, while products and services share the
 * width between a catalogue and a cart. The open dropdown comes last, so that it lies over the
 * cards. The small text helpers here also serve the other panels.
 */
#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "pos/counter.h"
#include "pos/panels.h"
#include "ui/kit.h"

namespace pos {
namespace {

struct Rotulo {
  Pestana tab;
  std::string_view icono;
  std::string_view texto;
};

constexpr Rotulo tabs[] = {
    {Pestana::productos, "stock", "Productos"},
    {Pestana::servicio, "servicios", "Servicio"},
    {Pestana::cobros, "arena", "Cobros pendientes"},
};

// Answers its width. `count` is empty for a tab without a badge.
int paintTab(Lienzo& c, Point at, const Rotulo& tab, bool active, std::string_view count) {
  // The enum's value, not the place in the row, since elegirPestana casts the number back to
  // Pestana.
  const int index = static_cast<int>(tab.tab);
  const std::string id = idDeZona("pos-tab:", index);
  // Measured in bold even when painted in normal weight, so the tabs don't shift when another
  // becomes active.
  const int labelWidth = medir(c, tab.texto, 13, Peso::negrita);
  const int countWidth = medir(c, count, 11, Peso::negrita);
  // A label of 60 and a count of 8 give 144: the badge runs from 106 to 128 and leaves 16 free.
  // Without a badge, 40 go before the label and 18 after it.
  const Rect rect{at.x, at.y, labelWidth + (count.empty() ? 58 : countWidth + 76), 32};
  const Color ink = active ? color::white : color::muted;

  if (active || c.hovering(id)) redondo(c, rect, active ? color::accent : color::hoverBg, 6);
  icono(c, tab.icono, rect.at(18, 8), 16, ink);
  textoIzq(c, tab.texto, rect.at(40, 0, labelWidth + 8, rect.h), 13, active ? Peso::negrita : Peso::normal, ink);
  if (!count.empty()) pastilla(c, rect.at(labelWidth + 46, 7, countWidth + 14, 18), count, 11, color::amber500);
  zona(c, id, rect, index);
  return rect.w;
}

void paintPOSTabs(const App& a, Lienzo& c, Rect row) {
  fill(c, row.at(0, 31, row.w, 2), color::border);
  Point at = row.origin();
  for (const Rotulo& tab : tabs) {
    // Skipped before `at` moves, so the next tab takes the place without a gap.
    if (tab.tab == Pestana::productos && esEmpleado(a)) continue;
    const bool counted = tab.tab == Pestana::cobros && !a.posCitas.empty();
    at.x += paintTab(c, at, tab, tab.tab == a.ui.pos->tab, counted ? itoa(std::ssize(a.posCitas)) : "") + 2;
  }
}

void paintVenta(App& a, Lienzo& c, Rect body) {
  // A body of 1200 gives the cart 400; one of 900 gives it 342 and leaves 542 for the catalogue
  // after the gap of 16.
  const int cartWidth = body.w >= 1000 ? 400 : 38 * body.w / 100;
  const Rect catalogue = body.at(0, 0, body.w - cartWidth - 16, body.h);
  const Rect cart = body.at(body.w - cartWidth, 0, cartWidth, body.h);
  tarjeta(c, catalogue);
  tarjeta(c, cart);
  if (a.ui.pos->tab == Pestana::productos) {
    paintPOSCatalogoProductos(a, c, catalogue);
    paintPOSCarritoProductos(a, c, cart);
  } else {
    paintPOSCatalogoServicios(a, c, catalogue);
    paintPOSCarritoServicio(a, c, cart);
  }
}

void paintPOSDesplegable(const App& a, Lienzo& c) {
  constexpr int rowHeight = 30;
  const posState& s = *a.ui.pos;
  if (!s.desplegable.abierto()) return;
  // A typed name is no row of the list, not even "Consumidor Final".
  const std::string customer = s.clienteID.empty() && !isBlank(s.clienteNom) ? " " : s.clienteID;
  listaFlotante(c, "pos-dd:", posOpciones(a), s.desplegable.clave == "barbero" ? s.barberoID : customer, s.desplegable,
                rowHeight);
}

}  // namespace

std::string idDeZona(std::string_view prefix, int index) {
  return fmt::format("{}{}", prefix, index);
}

std::string duracionTexto(const Service& service) {
  return service.DurationMin > 0 ? fmt::format("{} min", service.DurationMin) : "";
}

std::string conPunto(std::string_view first, std::string_view second) {
  return fmt::format("{}{}{}", first, first.empty() || second.empty() ? "" : " · ", second);
}

void paintPOS(App& a, Lienzo& c, Rect view) {
  icono(c, "tpv", view.at(24, 15), 22, color::accent);
  textoIzq(c, "TPV / Punto de Venta", view.at(54, 14, 460, 28), 20, Peso::negrita, color::text);
  botonOutline(c, "pos-servidor", view.at(view.w - 128, 11, 104, 32), "Servidor", "servidor");
  botonOutline(c, "pos-impresora", view.at(view.w - 248, 11, 110, 32), "Impresora", "printer");
  paintPOSTabs(a, c, view.at(24, 50, view.w - 48, 33));

  // Never lower than 300, so in a low view the body runs past the bottom instead of collapsing. A
  // view of 700 gives 600, which ends 8 above its edge.
  const Rect body = view.at(24, 92, view.w - 48, std::max(300, view.h - 100));
  if (a.ui.pos->tab == Pestana::cobros) {
    tarjeta(c, body);
    paintPOSCobros(a, c, body);
  } else {
    paintVenta(a, c, body);
  }
  paintPOSDesplegable(a, c);
}

}  // namespace pos
