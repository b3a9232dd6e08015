/*
 * Measures and paints the parts of a sale's card: label rows, hairlines, detail lines and the
 * closing footer. The caller decides how many detail lines to show and must give the same count to
 * the height function and to the painter, or what follows the lines will overlap them or leave a
 * gap.
 */
#include "records/sale_card.h"

#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace records {
namespace {

constexpr int margen = 24;

void paintLinea(Lienzo& c, Rect row, const SaleItemRow& line) {
  const std::string text = recortarTexto(line.Description + " x" + fmtCant(line.Quantity), 52);
  textoIzq(c, text, row.at(0, 0, 406, row.h), 13, Peso::normal, color::text);
  textoDer(c, euros(line.importe()), row.at(row.w - 110, 0, 110, row.h), 13, Peso::normal, color::text);
}

}  // namespace

FilasDeDatos filasDeVenta(Lienzo& c, Rect card, int top) {
  return {c, card.at(margen, top, card.w - 2 * margen, altoFilaDato), 136};
}

void separadorVenta(Lienzo& c, Rect card, int top) {
  separador(c, card.at(margen, top), card.w - 2 * margen);
}

int altoLineasVenta(const Sale& sale, std::size_t shown) {
  // The note takes a row of its own: 10 items with 7 shown need 8 rows, and an empty sale needs 1.
  const bool note = sale.Items.empty() || shown < sale.Items.size();
  return altoFilas(note ? shown + 1 : shown, altoLineaDetalle);
}

void paintLineasVenta(Lienzo& c, Rect card, int top, const Sale& sale, std::size_t shown) {
  Rect row = card.at(margen, top, card.w - 2 * margen, altoLineaDetalle);
  // `shown` must not exceed the number of items, a precondition of `first`. The loop leaves `row`
  // just below the last line, where the note goes.
  for (const SaleItemRow& line : std::span(sale.Items).first(shown)) {
    paintLinea(c, row, line);
    row.y += row.h;
  }
  if (sale.Items.empty()) {
    textoIzq(c, "Sin líneas de detalle.", row, 12, Peso::normal, color::muted);
  } else if (shown < sale.Items.size()) {
    textoIzq(c, fmt::format("… y {} línea(s) más", sale.Items.size() - shown), row, 11, Peso::normal, color::muted);
  }
}

Rect pieCerrar(Lienzo& c, Rect card, std::string_view closeId) {
  const Rect footer = pieModal(c, card);
  const Rect button = footer.at(footer.w - 104, 0, 104, footer.h);
  botonPrimarioIcono(c, closeId, button, "Cerrar", "");
  return button;
}

}  // namespace records
