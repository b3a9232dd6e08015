/*
 * Lays out tables and paints them. Tabla works out the column widths once and serves both the
 * header and the cells, which keeps titles and texts aligned. Rows go through filasVisibles, which
 * computes the first one in sight instead of walking the list; filasTabla adds the hairlines and
 * listado joins everything into one table.
 */
#include "ui/table.h"

#include <fmt/core.h>

#include <numeric>

#include "ui/buttons.h"
#include "ui/icons.h"

// Fixed widths are taken off first and the rest is split by weight. In 402 pixels with one column
// of 100 and weights 1 and 2, 300 are left, shared as 100 and 200. The 2 pixels set aside are the
// card's side borders.
std::vector<int> catAnchos(std::span<const catColumna> columns, int totalWidth) {
  int remaining = totalWidth - 2;
  int weights = 0;
  for (const catColumna& column : columns) {
    if (column.ancho > 0) {
      remaining -= column.ancho;
    } else {
      weights += column.peso;
    }
  }

  std::vector<int> widths;
  widths.reserve(columns.size());
  for (const catColumna& column : columns) {
    // When no column has a weight there is nothing to share, and the test avoids dividing by zero.
    const int share = weights > 0 ? column.peso * remaining / weights : 0;
    widths.push_back(column.ancho > 0 ? column.ancho : share);
  }
  return widths;
}

void catTablaCabecera(Lienzo& c, Rect band, std::span<const catColumna> columns, std::span<const int> widths,
                      Esquinas corners) {
  const int radius = corners == Esquinas::redondas ? 16 : 0;
  redondo(c, band, color::pageBg, radius);
  // Squares the bottom corners again, so that only the top ones stay round where the band meets
  // the rows.
  if (band.h > radius) fill(c, band.at(0, band.h - radius, band.w, radius), color::pageBg);

  int left = 0;
  for (std::size_t i = 0; i < std::min(columns.size(), widths.size()); ++i) {
    textoIzq(c, columns[i].titulo, band.at(left + 14, 0, widths[i] - 20, band.h), 12, Peso::negrita, color::text2);
    left += widths[i];
  }
}

Tabla::Tabla(std::span<const catColumna> columns, Rect card)
    : columns_(columns), card_(card), widths_(catAnchos(columns, card.w)) {}

void Tabla::cabecera(Lienzo& c, int top, int height, Esquinas corners) const {
  // The band starts 1 pixel inside the card and its titles 14 further in, which matches the 15 of
  // hueco.
  catTablaCabecera(c, {card_.x + 1, top, card_.w - 2, height}, columns_, widths_, corners);
}

Rect Tabla::celda(std::size_t column, Rect row) const {
  // The column must be a valid index: neither the span nor the vector checks it.
  const auto before = std::span(widths_).first(column);
  return {std::accumulate(before.begin(), before.end(), card_.x), row.y, widths_[column], row.h};
}

Rect Tabla::hueco(std::size_t column, Rect row, int margin) const {
  const Rect cell = celda(column, row);
  return cell.at(15, 0, cell.w - margin, cell.h);
}

void filasVisibles(Lienzo& c, Rect first, std::size_t count, const PintorFila& paint) {
  // Rows from y 100, 44 high, with the clip starting at 500: 400 / 44 gives row 9, which spans 496
  // to 540 and is partly in sight. A list starting below the clip's top would give a negative
  // index, hence the 0. The row height must not be zero.
  for (std::size_t i = std::max((c.visible.y - first.y) / first.h, 0); i < count; ++i) {
    const Rect row = first.moved(0, altoFilas(i, first.h));
    if (row.y >= c.visible.bottom()) break;
    paint(i, row);
  }
}

void filasTabla(Lienzo& c, Rect first, std::size_t count, const PintorFila& paint) {
  filasVisibles(c, first, count, [&](std::size_t index, Rect row) {
    paint(index, row);
    // Drawn after the row, whose background would otherwise cover it.
    if (index + 1 < count) separador(c, row.at(1, row.h - 1), row.w - 2);
  });
}

void listado(Lienzo& c, Rect body, std::span<const catColumna> columns, std::size_t count, std::string_view empty,
             const std::function<void(const Tabla& table, std::size_t index, Rect row)>& paint) {
  const Tabla table(columns, body);
  table.cabecera(c, body.y, 38, Esquinas::rectas);
  if (count == 0) textoCentro(c, empty, body.at(20, 56, body.w - 40, 24), 13, Peso::normal, color::muted);
  filasTabla(c, body.at(0, 38, body.w, 44), count, [&](std::size_t index, Rect row) { paint(table, index, row); });
}

int altoListado(std::size_t count) {
  // Three rows give 176: the band of 38, 132 of rows and 6 to spare. An empty table keeps 102,
  // enough for the message that listado puts between 56 and 80.
  return count == 0 ? 102 : altoFilas(count + 1, 44);
}

void paintTablaVacia(Lienzo& c, Rect card, std::string_view icon, std::string_view message) {
  icono(c, icon, card.at((card.w - 26) / 2, 52), 26, color::border);
  textoCentro(c, message, card.at(20, 82, card.w - 40, 22), 13, Peso::normal, color::muted);
}

void paginador(Lienzo& c, Rect band, std::string_view prefix, std::int64_t page, std::int64_t pages) {
  // Everything is placed from the middle, so the buttons stay equally far from the page number at
  // any band width.
  const int middle = band.w / 2;
  separador(c, band.at(1, 0), band.w - 2);
  botonCuadrado(c, fmt::format("{}prev", prefix), band.at(middle - 110, 6, 34, 34), "atras");
  textoCentro(c, fmt::format("{} / {}", page, pages), band.at(middle - 60, 6, 120, 34), 13, Peso::negrita, color::text);
  botonCuadrado(c, fmt::format("{}next", prefix), band.at(middle + 76, 6, 34, 34), "siguiente");
}

int altoFilas(std::size_t count, int rowHeight) {
  return static_cast<int>(count) * rowHeight;
}
