/*
 * Paints the fixed columns of a table: each column turns its offset and width into a cell of the
 * given row, so titles and values align when their rows share a left edge.
 */
#include "billing/document_view.h"

#include <fmt/core.h>

namespace billing {

void ColumnaFija::paint(Lienzo& c, Rect row, std::string_view text, Color color) const {
  textoIzq(c, text, en(row), 12, Peso::normal, color);
}

void paintTitulos(Lienzo& c, Rect row, std::initializer_list<ColumnaFija> columns) {
  for (const ColumnaFija& column : columns) textoIzq(c, column.titulo, column.en(row), 11, Peso::negrita, color::muted);
}

void paintLineasOcultas(Lienzo& c, Rect rect, std::size_t hidden) {
  if (hidden > 0) textoIzq(c, fmt::format("… y {} líneas más", hidden), rect, 11, Peso::normal, color::muted);
}

}  // namespace billing
