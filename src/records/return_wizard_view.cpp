/*
 * Paints the wizard as one of two modal cards: the searchable list of sales, or the chosen sale
 * with the field for the reason. Both start from `paintTarjeta`, which centres the card and gives
 * it backdrop, title and closing button. The painters read the assistant and change nothing in it.
 * Clicks come back to `clickDevModal` by the ids given here, so both sides must use the same ones.
 * Positions are counted from the corner of the card, area or row at hand.
 */
#include "api/display.h"
#include "base/money.h"
#include "records/badges.h"
#include "records/returns.h"
#include "records/sale_card.h"
#include "ui/kit.h"

namespace records {
namespace {

constexpr std::size_t maxLineas = 6;
constexpr int topLineas = 228;

Rect paintTarjeta(Lienzo& c, Size size, std::string_view title) {
  const Rect card = centrarModal(c, size);
  tarjetaModal(c, card, "dev-velo", "dev-fondo");
  cabeceraModal(c, card, {"devoluciones", title, "dev-cerrar", color::red600});
  return card;
}

void paintVentaElegible(Lienzo& c, Rect row, const Sale& sale) {
  // Carries the sale's ID, which `clickDevModal` takes from behind the prefix.
  const std::string id = "dev-sel:" + sale.ID;
  if (c.hovering(id)) redondo(c, row.inset(2, 2), color::hoverBg, 8);
  textoIzq(c, sale.numero(), row.at(14, 8, 180, 20), 13, Peso::negrita, color::text);
  insigniaTipoVenta(c, row.at(180, 8), sale);
  textoIzq(c, sale.cliente(), row.at(14, 30, 400, 18), 12, Peso::normal, color::muted);
  // 456 + 110 ends at 566, which leaves 14 of the row's 580, the same margin as at the left.
  textoDer(c, euros(sale.Total), row.at(456, 8, 110, 20), 13, Peso::negrita, color::text);
  textoDer(c, fechaCortaISO(sale.CreatedAt), row.at(456, 30, 110, 18), 11, Peso::normal, color::muted);
  zona(c, id, row);
}

void paintLista(Lienzo& c, Rect area, const AsistenteDevolucion& w) {
  const std::size_t count = w.filtradas.size();
  if (count == 0) {
    // Having no sale to return and finding none that matches need different words.
    const std::string_view why =
        w.ventas.empty() ? "No hay ventas completadas para devolver." : "No hay ventas que coincidan.";
    textoCentro(c, why, area.at(0, 60, area.w, 24), 13, Peso::normal, color::muted);
    return;
  }
  conRecorte(c, area, [&] {
    // The rows start above the area by the scroll offset, so without the clipping they would run
    // over the search field.
    filasVisibles(c, area.at(0, -w.listaScroll, area.w, altoFilaAsistente), count, [&](std::size_t i, Rect row) {
      // `i` is a place among the matches, and the match holds the place in `ventas`.
      paintVentaElegible(c, row, w.ventas[w.filtradas[i]]);
      if (i + 1 < count) separador(c, row.at(0, row.h - 1), row.w);
    });
  });
  barraScrollVista(c, area, altoFilas(count, altoFilaAsistente), w.listaScroll);
}

void paintDevListaModal(Lienzo& c, const AsistenteDevolucion& w) {
  const Rect card = paintTarjeta(c, {620, 540}, "Nueva devolución");
  textoIzq(c, "Elige la venta que quieres devolver", card.at(20, 64, 580, 18), 12, Peso::normal, color::muted);
  campoBusqueda(c, "dev-buscar", card.at(20, 86, 580, 34), w.buscar, "Buscar nº de venta o cliente…");
  separador(c, card.at(20, 129), 580);
  // The list runs from 130 to 470, just above the error line at 478, so a change of
  // `altoListaAsistente` has to move that line and the card's height of 540 as well.
  paintLista(c, card.at(20, 130, 580, altoListaAsistente), w);
  lineaError(c, card.at(20, 478, 460, 24), w.errMsg);

  const Rect footer = pieModal(c, card);
  botonOutline(c, "dev-cerrar", footer.at(footer.w - 104, 0, 104, footer.h), "Cancelar");
}

void paintDatos(Lienzo& c, Rect card, const Sale& sale) {
  FilasDeDatos rows = filasDeVenta(c, card, 70);
  rows.dato("Venta:", sale.numero());
  rows.dato("Cliente:", sale.cliente());
  rows.dato("Fecha:", fechaHoraISO(sale.CreatedAt));
  rows.dato("Tipo:", sale.tipoTexto());
  textoIzq(c, euros(sale.Total), rows.etiqueta("Total:"), 13, Peso::negrita, color::red600);
}

// `area` starts where the sale's lines end.
void paintMotivo(Lienzo& c, Rect area, const AsistenteDevolucion& w) {
  std::string note = "El stock se restaurará automáticamente.";
  if (w.sel.esReparacion()) note += " La reparación volverá a estado «Listo».";

  separador(c, area.at(0, 16), area.w);
  textoIzq(c, "Motivo de la devolución *", area.at(0, 28, area.w, 20), 12, Peso::negrita, color::text);
  catCampoTexto(c, "dev-motivo", area.at(0, 50, area.w, 34), w.motivo, "Explica el motivo de la devolución…",
                c.focus == "dev-motivo");
  textoIzq(c, note, area.at(0, 92, area.w, 20), 11, Peso::normal, color::muted);
  lineaError(c, area.at(0, 112, area.w, 24), w.errMsg);
}

// At the right of the footer, and wider when the font needs it. Answers its place.
Rect paintBotonConfirmar(Lienzo& c, Rect footer) {
  constexpr std::string_view label = "Confirmar devolución";
  // The 44 are 38 before the label, where the icon stands, and 6 after it.
  const int width = std::max(medir(c, label, 13, Peso::negrita) + 44, 176);
  const Rect button = footer.at(footer.w - width, 0, width, footer.h);
  redondo(c, button, c.hovering("dev-confirmar") ? color::red700 : color::red600, 10);
  icono(c, "devoluciones", button.at(16, 9), 16, color::white);
  textoIzq(c, label, button.at(38, 0, width - 44, button.h), 13, Peso::negrita, color::white);
  zona(c, "dev-confirmar", button);
  return button;
}

void paintDevConfirmar(Lienzo& c, const AsistenteDevolucion& w) {
  // The same count goes to the height and to the painter, so the reason starts right where the
  // lines end.
  const std::size_t shown = std::min(w.sel.Items.size(), maxLineas);
  const int linesEnd = topLineas + altoLineasVenta(w.sel, shown);
  // The error line is 24 high, hence 128 without it and 152 with it; either way 16 remain below
  // the last text.
  const int reasonHeight = w.errMsg.empty() ? 128 : 152;
  const Rect card =
      paintTarjeta(c, {anchoTarjetaVenta, linesEnd + reasonHeight + 60}, "Devolver venta " + w.sel.numero());
  paintDatos(c, card, w.sel);
  separadorVenta(c, card, topLineas - 12);
  paintLineasVenta(c, card, topLineas, w.sel, shown);
  paintMotivo(c, card.at(24, linesEnd, 512, reasonHeight), w);

  const Rect confirm = paintBotonConfirmar(c, pieModal(c, card));
  // 104 wide and starting 114 to the left of the confirm button, so the two stay 10 apart whatever
  // that button's width.
  botonOutline(c, "dev-cancelar", confirm.at(-114, 0, 104, confirm.h), "Cancelar");
}

}  // namespace

void paintDevModal(App& a, Lienzo& c) {
  // Every step but `confirmar` gets the list, `cerrado` too, so this has to be called only while
  // the wizard is open.
  const auto& w = a.ui.dev->asistente;
  (w.paso == Paso::confirmar ? paintDevConfirmar : paintDevListaModal)(c, w);
}

}  // namespace records
